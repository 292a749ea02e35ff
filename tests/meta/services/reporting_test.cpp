/*
 * Checks what is written to the journals of the analytics and attribution services, and which
 * reminders are scheduled when the player leaves. The tests launch the app, pause it or take its
 * focus away, and then read the files in its data folder.
 */
#include <gmock/gmock.h>

#include "meta/services/analytics/analytics_manager.h"
#include "platform/services/notification_service.h"
#include "tests/support/meta_app.h"

namespace romp {
namespace {

using testing::ElementsAre;

TEST(Analytics, OnlyTheFirstLaunchIsNoUpdate) {
    const TemporaryFolder data;
    // Each app is a temporary that ends with its statement, so the second launch starts after the
    // first has shut down and finds its data in the shared folder.
    for (int launch = 0; launch < 2; ++launch) MetaApp{data}.OpenMenu();
    const auto activations = JournalEntries(data.File("analytics.jsonl"), "activation");
    ASSERT_EQ(activations.size(), 2u);
    EXPECT_FALSE(activations[0].At("FirstActivationAsUpdate").AsBool());
    EXPECT_TRUE(activations[1].At("FirstActivationAsUpdate").AsBool());
}

TEST(Analytics, EventsReachBothServicesAndEachReturnConnectsAgain) {
    MetaApp app;
    app.OpenMenu();
    AnalyticsManager::ReportEvent("shop");
    // The quotes in the text must come out escaped and the number without quotes.
    AnalyticsManager::ReportEvent("win", EventParameters{}.Add("scene", "A \"b\"").Add("index", 3).Text());
    // Two returns from a pause and the launch itself make the three connections counted below.
    for (const bool paused : {true, false, true, false}) app.Get().SetPaused(paused);
    app.Step();

    EXPECT_THAT(app.Events(), ElementsAre("shop", R"(win {"scene":"A \"b\"","index":3})"));
    EXPECT_EQ(JournalEntries(app.DataFolder + "/attribution.jsonl", "event").size(), 2u);
    EXPECT_EQ(JournalEntries(app.DataFolder + "/attribution.jsonl", "connect").size(), 3u);
    EXPECT_EQ(JournalEntries(app.DataFolder + "/analytics.jsonl", "attribution").size(), 3u);
}

TEST(Notifications, LeavingSchedulesRemindersAndComingBackWithdrawsThem) {
    MetaApp app;
    app.OpenMenu();
    // Opens the file anew on each call, so the checks see what was stored and not what the app
    // holds in memory.
    const auto onFile = [&] { return LocalNotifications{app.DataFolder + "/notifications.json"}.Current(); };
    app.Get().SetFocused(false);

    std::vector<std::string> times;
    for (const ScheduledNotification& one : onFile().Notifications) times.push_back(one.FireTime);
    EXPECT_THAT(times, ElementsAre("2027-03-10T16:00:00", "2027-03-11T12:00:00", "2027-03-13T12:00:00"));
    EXPECT_THAT(onFile().Permissions, ElementsAre("android.permission.POST_NOTIFICATIONS"));

    // After two days the third reminder is still to come, so an empty list shows that it was
    // withdrawn and did not merely fall due.
    app.Date.Now += std::chrono::days{2};
    app.Get().SetFocused(true);
    EXPECT_TRUE(onFile().Notifications.empty());
}

}  // namespace

}  // namespace romp

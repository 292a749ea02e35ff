/*
 * Starts an engine with the meta-game on a data folder, and gives tests the means to wait for ads,
 * end them and read back reported events. Events go from the service's buffer to a journal file
 * with one JSON object a line, which the helpers parse.
 */
#include "tests/support/meta_app.h"

#include <fstream>

#include "meta/install_meta.h"
#include "meta/services/ads/ads.h"
#include "platform/services/ads/house_ad_views.h"
#include "platform/services/reporting/analytics_service.h"
#include "tests/support/screen_driver.h"

namespace romp {

std::vector<Json> JournalEntries(const std::string& path, std::string_view type) {
    std::vector<Json> entries;
    std::ifstream file{path};
    for (std::string line; std::getline(file, line);) {
        Json entry = Json::Parse(line, path);
        if (entry.At("type").AsString() == type) entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<std::string> ReportedEvents(const std::string& dataFolder) {
    // Sends what is still buffered first, so that the journal read below includes it.
    Engine::Current().Service<AnalyticsService>().SendEventsBuffer();
    std::vector<std::string> events;
    for (const Json& entry : JournalEntries(dataFolder + "/analytics.jsonl", "event")) {
        const Json* value = entry.Find("value");
        events.push_back(entry.At("name").AsString() + (value ? " " + value->AsString() : ""));
    }
    return events;
}

bool IsAdShowing(TestEngine& app) {
    app.Get().MakeCurrent();
    return Scenes().Find<HouseAdScreen>() != nullptr;
}

void AwaitAds(TestEngine& app) {
    // A failed ASSERT leaves only this helper; the test is marked as failed, but the caller
    // carries on.
    ASSERT_TRUE(app.RunUntil([] { return Ads::Inst()->IsReadyInterstitial() && Ads::Inst()->IsReadyRewarded(); }));
}

void WatchAd(TestEngine& app) {
    ASSERT_TRUE(IsAdShowing(app)) << "there is no ad to watch";
    ASSERT_TRUE(app.RunUntil([&] { return !IsAdShowing(app); }));
}

void CloseAd(TestEngine& app) {
    app.Step();
    ScreenDriver{app}.Press("HouseAd/CloseButton");
}

MetaApp::MetaApp() : DataFolder(Folder.Path()) { InstallMeta(Get(), DataFolder); }

MetaApp::MetaApp(const TemporaryFolder& dataFolder)
    : TestEngine(dataFolder.File("preferences.db")), DataFolder(dataFolder.Path()) {
    InstallMeta(Get(), DataFolder);
}

void MetaApp::OpenMenu(std::string_view objects) {
    // The comma is added only when there are objects, since JSON allows none after the last
    // element.
    Open(fmt::format(R"([{{"Template": "meta/Managers"}}{}{}])", objects.empty() ? "" : ",", objects), "Menu");
}

}  // namespace romp

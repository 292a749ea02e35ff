/*
 * Checks, without a network or a store, the journal's size limit and its warning, when fetched
 * settings take effect, and how a missing store is reported.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/services/remote_config.h"
#include "platform/services/reporting/journal.h"
#include "platform/services/review_service.h"
#include "tests/support/meta_app.h"

namespace romp {
namespace {

TEST(Journal, KeepsTheNewestLinesWithinItsLimit) {
    const TemporaryFolder folder;
    const ManualCalendar calendar;
    const std::string path = folder.File("journal");
    Journal journal{path, calendar, 1000};
    for (int line = 0; line < 500; ++line) journal.Append("line", Json::Object().Set("n", Json::Integer(line)));
    // Longer than the whole limit by itself, so it is dropped, and entry 499 stays the newest. The
    // limit holds for each of the two files, hence 2000 bytes together.
    journal.Append("line", Json::Object().Set("n", Json::String(std::string(2000, 'x'))));
    journal.Flush();

    EXPECT_LE(std::filesystem::file_size(path) + std::filesystem::file_size(path + ".old"), 2000u);
    EXPECT_EQ(JournalEntries(path, "line").back().At("n").AsInteger(), 499);
}

TEST(Journal, WarnsOnceWhenItCannotBeWritten) {
    const LogCapture logged;
    const ManualCalendar calendar;
    // Linux fails writes to this device as if the disk were full.
    Journal journal{"/dev/full", calendar};
    for (int line = 0; line < 3; ++line) {
        journal.Append("line");
        journal.Flush();
    }
    EXPECT_EQ(logged.Warnings.size(), 1u);
}

TEST(RemoteConfig, ValuesCountOnceActivatedAndFetchesAreThrottled) {
    MetaApp app;
    app.Open("[]");
    RemoteConfig& config = app.Get().Service<RemoteConfig>();
    const auto fetch = [&](const char* served) {
        app.Files.Add("settings/remote_config.json", served);
        std::optional<FetchResult> result;
        // Lives only for this call, so the answer must arrive within the one step.
        const Subscription fetching = config.Fetch([&](FetchResult outcome) { result = outcome; });
        app.Step();
        return result;
    };
    EXPECT_EQ(fetch("{}"), FetchResult::NotInitialized);
    config.Initialize("local.1", 60);
    EXPECT_EQ(fetch("[]"), FetchResult::BadResponse);
    EXPECT_EQ(fetch(R"({"mode": "first"})"), FetchResult::Success);
    EXPECT_EQ(config.GetString("mode", "none"), "none");

    // The first pass falls within the 60 seconds: the fetch reports success without taking the new
    // file, and "first" becomes active. After 61 more seconds the second pass picks up "second".
    for (const char* expected : {"first", "second"}) {
        EXPECT_EQ(fetch(R"({"mode": "second"})"), FetchResult::Success);
        config.Activate();
        EXPECT_EQ(config.GetString("mode", "none"), expected);
        app.RunFor(61);
    }
    // The text "second" is no truth value, so the default comes back.
    EXPECT_TRUE(config.GetBool("mode", true));
}

TEST(ReviewService, AnswersAtOnceThatThereIsNoStore) {
    MetaApp app;
    ReviewService& reviews = app.Get().Service<ReviewService>();
    // No app step runs in between, so both requests must be finished when they return.
    for (const auto& step : {reviews.RequestReviewFlow(), reviews.LaunchReviewFlow({})}) {
        EXPECT_TRUE(step->IsDone && !step->IsSuccessful);
        EXPECT_EQ(step->Error, ReviewError::StoreNotFound);
    }
}

}  // namespace

}  // namespace romp

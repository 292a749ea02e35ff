#pragma once

#include "tests/support/temporary_folder.h"
#include "tests/support/test_engine.h"

namespace romp {

/// The entries of one type in a journal of the local services, oldest first.
std::vector<Json> JournalEntries(const std::string& path, std::string_view type);

/// The events that the current app has reported to analytics: "name", or "name {parameters}".
std::vector<std::string> ReportedEvents(const std::string& dataFolder);

bool IsAdShowing(TestEngine& app);
/// Runs until both kinds of ad are ready.
void AwaitAds(TestEngine& app);
/// Lets the ad that is on the screen run to its end. Fails the test when there is none.
void WatchAd(TestEngine& app);
/// Presses its close button.
void CloseAd(TestEngine& app);

namespace detail {
/// A base, so that the folder is there before the engine and outlasts it.
struct OwnFolder {
    TemporaryFolder Folder;
};
}  // namespace detail

/// A TestEngine with the meta-game and the local services installed.
class MetaApp : private detail::OwnFolder, public TestEngine {
public:
    /// A new installation, with its preferences in memory.
    MetaApp();
    /// Two that are given the same folder in turn are one app, restarted.
    explicit MetaApp(const TemporaryFolder& dataFolder);

    const std::string DataFolder;

    /// Opens a scene named "Menu" that holds the managers and then `objects`: JSON objects with commas between them.
    void OpenMenu(std::string_view objects = {});

    std::vector<std::string> Events() const { return ReportedEvents(DataFolder); }
};

}  // namespace romp

/*
 * Tests the server's side of the ad box through a real client, from the log-in to the stored
 * profile. A BoxServer joins a host, its profiles and one connected user; a test asks for an
 * operation and compares the reply or the profile's value. The user's id comes from the key, so a
 * second BoxServer with the same key and database file stands for a restart, and a fresh key for
 * another user.
 */
#include "meta/ad_box/server/box_module.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "meta/ad_box/ad_box_codes.h"
#include "platform/net/master/master_client.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_server.h"

namespace romp {
namespace {

// The build fails if a number shifts: a client and a server must agree on the operation codes, and
// a profile's value is looked up by its code.
static_assert(AdBoxCodes::GetAdsBox == 0xF946 && AdBoxCodes::OpenAdsBox == 0x444C && AdBoxCodes::adsBoxTime == 0xCC4D);

/// A server with the ad box, and one user connected to it.
struct BoxServer {
    explicit BoxServer(const std::string& database = ":memory:", const UserKey& key = UserKey::Generate(),
                       int maxProfiles = 10)
        : Profiles{Host.Server->Master().AddModule<ProfilesModule>(database, maxProfiles)},
          UserId{UserIdOf(key.Public())},
          Client{Host.Machine, key} {
        Host.Server->Master().AddModule<BoxModule>();
        // Frames is already subscribed here, since member initialisers run before this body.
        // Without it the client would not be served and the wait would fail.
        EXPECT_TRUE(Client.Connect(std::string{DefaultServerAddress}) &&
                    Host.RunUntil([this] { return Client.IsConnected(); }));
    }

    // Runs the host until the reply comes. A status of NoAnswer counts as a reply; if none comes
    // at all, value() throws after the failed expectation.
    MasterResponse Ask(NameCode operation) {
        std::optional<MasterResponse> answer;
        const Subscription request =
            Client.SendRequest(operation, [&](const MasterResponse& response) { answer = response; });
        EXPECT_TRUE(Host.RunUntil([&] { return answer.has_value(); }));
        return answer.value();
    }

    // The profile belongs to the module, so the reference must not outlive this BoxServer. Tests
    // on a temporary one use it within the same statement.
    Profile& LogIn() {
        EXPECT_EQ(Ask(LogInAsGuestOperation).Status, ResponseStatus::Success);
        return *Profiles.Find(UserId);
    }

    TestServer Host;
    ProfilesModule& Profiles;
    std::string UserId;
    MasterClient Client;
    Subscription Frames = Host.OnFrame.Subscribe(&Client, &MasterClient::Service);
};

using Entries = std::vector<StringDictionary::Entry>;

Entries BodyOf(const MasterResponse& response) { return Decode<StringDictionary>(response.Body).value().Entries; }

TEST(BoxModule, CountsABoxForEachHalfHourUpToSeven) {
    BoxServer server;
    Profile& profile = server.LogIn();
    EXPECT_EQ(profile.Get(AdBoxCodes::adsBoxTime), "0");
    const int64_t now = server.Host.Machine.UnixSeconds();

    // A box takes 1800 seconds: 1799 makes none, 5400 makes 3, and 14399 makes 7, one second short
    // of an eighth. A stored time of 0 is held at 7, and one in the future counts as none, even at
    // -2000, more than a whole box ahead.
    for (const auto& [delta, count] :
         {std::pair{now, "7"}, {1799, "0"}, {5400, "3"}, {14399, "7"}, {-100, "0"}, {-2000, "0"}}) {
        profile.Set(AdBoxCodes::adsBoxTime, std::to_string(now - delta));
        EXPECT_EQ(BodyOf(server.Ask(AdBoxCodes::GetAdsBox)),
                  (Entries{{"delta", std::to_string(delta)}, {"count", count}, {"boxmin", "30"}}));
    }
    // Text that is no whole number, and the lowest 64-bit number, which would overflow when taken
    // from the clock, give way to a time 7 * 1800 = 12600 seconds back. That time is stored too,
    // not just reported.
    for (const char* unreadable : {"", "soon", "12x", "-9223372036854775808"}) {
        profile.Set(AdBoxCodes::adsBoxTime, unreadable);
        EXPECT_EQ(BodyOf(server.Ask(AdBoxCodes::GetAdsBox)),
                  (Entries{{"delta", "12600"}, {"count", "7"}, {"boxmin", "30"}}));
        EXPECT_EQ(profile.Get(AdBoxCodes::adsBoxTime), std::to_string(now - 12600));
    }

    EXPECT_EQ(BodyOf(server.Ask(AdBoxCodes::OpenAdsBox)), (Entries{{"count", "1"}}));
    EXPECT_EQ(profile.Get(AdBoxCodes::adsBoxTime), std::to_string(now - 12600));
}

TEST(BoxModule, EveryRequestGetsItsAnswerOrNoAnswer) {
    BoxServer server;
    for (const NameCode operation : {AdBoxCodes::GetAdsBox, AdBoxCodes::OpenAdsBox}) {
        const MasterResponse response = server.Ask(operation);
        EXPECT_EQ(response.Status, ResponseStatus::Unauthorized);
        EXPECT_EQ(Decode<std::string>(response.Body), "Invalid session");
    }
    EXPECT_EQ(server.Ask(1).Status, ResponseStatus::UnknownOperation);

    // Profiles refers into the server that goes here, so nothing after this may use it.
    server.Host.Server.reset();
    EXPECT_EQ(server.Ask(AdBoxCodes::GetAdsBox).Status, ResponseStatus::NoAnswer);
}

TEST(BoxModule, AProfileSurvivesAKillOfTheServer) {
    const TemporaryFolder folder;
    const std::string database = folder.File("profiles.db");
    const UserKey key = UserKey::Generate();
    const auto storeAndDie = [&] {
        BoxServer doomed{database, key};
        doomed.LogIn().Set(AdBoxCodes::adsBoxTime, "1234");
        // This signal cannot be caught, so no destructor gets to store anything.
        std::raise(SIGKILL);
    };

    EXPECT_EXIT(storeAndDie(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(BoxServer(database, key).LogIn().Get(AdBoxCodes::adsBoxTime), "1234");
    EXPECT_EQ(BoxServer(database).LogIn().Get(AdBoxCodes::adsBoxTime), "0") << "another user has another profile";
}

TEST(BoxModule, AFullServerMakesNoMoreProfilesAndKeepsItsOwn) {
    const TemporaryFolder folder;
    const std::string database = folder.File("profiles.db");
    const UserKey first = UserKey::Generate();
    BoxServer(database, first, 1).LogIn();

    // The newcomer goes first, which also shows that a refusal does not displace the first user.
    // Ask stands in for LogIn, which would expect success and dereference a missing profile.
    for (const bool isFirst : {false, true}) {
        BoxServer server{database, isFirst ? first : UserKey::Generate(), 1};
        server.Ask(LogInAsGuestOperation);
        EXPECT_EQ(server.Ask(AdBoxCodes::GetAdsBox).Status,
                  isFirst ? ResponseStatus::Success : ResponseStatus::NoAnswer);
    }
}

TEST(BoxModule, ADamagedStoreIsSetAsideAndTheServerPlaysOn) {
    const TemporaryFolder folder;
    const std::string database = folder.File("data/profiles.db");
    BoxServer(database).LogIn();
    // Opening for both reading and writing overwrites the first 64 bytes without emptying the
    // file.
    std::fstream{database}.seekp(0) << std::string(64, '\xEE');
    LogCapture logged;

    BoxServer server{database};

    EXPECT_EQ(server.LogIn().Get(AdBoxCodes::adsBoxTime), "0");
    EXPECT_THAT(logged.Errors, testing::ElementsAre(testing::HasSubstr(database + ".damaged")));
    EXPECT_EQ(std::ifstream{database + ".damaged"}.get(), 0xEE);
}

TEST(BoxModule, OnlyTheServersUserCanReadTheProfiles) {
    const TemporaryFolder folder;
    const std::string database = folder.File("data/profiles.db");
    // With no mask, the modes come from the server's own code alone. The mask belongs to the whole
    // process, so it is put back below.
    const mode_t umaskBefore = umask(0);

    BoxServer(database).LogIn().Set(AdBoxCodes::adsBoxTime, "1");
    umask(umaskBefore);

    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status(folder.File("data")).permissions(), fs::perms::owner_all);
    for (const auto& file : fs::directory_iterator{folder.File("data")}) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file.path();
    }
}

TEST(BoxModule, LeavesAFolderThatItFoundAsItWasAndSaysWhenOthersCanReadIt) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    fs::create_directory(folder.File("home"));
    fs::permissions(folder.File("home"), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    LogCapture logged;

    BoxServer(folder.File("home/profiles.db")).LogIn();

    EXPECT_EQ(fs::status(folder.File("home")).permissions(),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    // The owner has 7, the group 4 + 1 = 5 for reading and entering, and others 0.
    EXPECT_THAT(logged.Warnings, testing::ElementsAre(testing::HasSubstr("0750")));
    EXPECT_EQ(fs::status(folder.File("home/profiles.db")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace romp

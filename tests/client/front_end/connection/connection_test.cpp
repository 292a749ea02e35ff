/*
 * Tests how a player gets from the menu into a room, and back into a match that was left or cut
 * off. The tests steer whole games through their screens, pressing buttons and reading dialogs,
 * and take away servers or links to provoke failures. A restart is played by building another game
 * on the same data folder, so that only what was saved there carries over. The Reconnecting tests
 * share a fixture that has already brought a host and a guest into a match.
 */
#include "client/front_end/connection/reconnect_information.h"
#include "client/front_end/levels/level_selection.h"
#include "client/front_end/room/ui_game.h"
#include "platform/services/network_access.h"
#include "tests/client/front_end/menu_game.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Connecting, ABlankNameIsRefusedAndATypedOneIsKept) {
    // Outlives all three games below, so a name that shows up after a restart has to come from
    // what was saved here. The inner blocks end one game before the next is built.
    const TemporaryFolder data;
    {
        MenuGame game{{.Data = &data}};
        game.LaunchToMenu();
        EXPECT_THAT(game.The<UIConnect>().Username->Text, testing::MatchesRegex("Player#[0-9]{3,4}"));
        game.The<UIConnect>().Username->Text = "  ";
        game.PickWithFriends("L1_Meadow");
        EXPECT_EQ(game.ReadDialog(), "Error: User name not set.");
        // The name is refused before a client is made, so nothing has been connected yet.
        EXPECT_FALSE(UIMain::Client());

        game.The<UIConnect>().Username->Text.clear();
        game.Screen.Press("NameInput");
        game.Type("Ana");
        game.PickWithFriends("L1_Meadow");
    }
    {
        MenuGame restarted{{.Data = &data}};
        restarted.LaunchToMenu();
        EXPECT_EQ(restarted.Screen.TextOf("NameInput"), "Ana");

        // Renamed, and closed before any match.
        restarted.The<UIConnect>().Username->Text.clear();
        restarted.Screen.Press("NameInput");
        restarted.Type("Bea");
        restarted.Press(Key::Enter);
    }
    MenuGame again{{.Data = &data}};
    again.LaunchToMenu();
    EXPECT_EQ(again.Screen.TextOf("NameInput"), "Bea");
}

TEST(Connecting, TheFirstNameIsKeptBeforeAnyMatch) {
    const TemporaryFolder data;
    std::string firstName;
    {
        // The seeds differ between the two launches, so an equal name must come from the folder
        // and not from the same random draw.
        MenuGame game{{.Data = &data, .RandomSeed = 1}};
        game.LaunchToMenu();
        firstName = game.Screen.TextOf("NameInput");
    }
    MenuGame restarted{{.Data = &data, .RandomSeed = 2}};
    restarted.LaunchToMenu();
    EXPECT_EQ(restarted.Screen.TextOf("NameInput"), firstName);
}

TEST(Connecting, EveryFailureIsExplainedAndEndsInTheMenu) {
    // With no rooms allowed, the server can be reached but every attempt to get into a room fails.
    TestServer server{{.Limits = {.MaxRooms = 0}}};
    MenuGame game{{.Server = &server}};
    game.LaunchToMenu();

    game.PickWithFriends("L1_Meadow");
    // Either request may be the one that is refused, so both wordings pass, but the code in
    // brackets has to be 5.
    EXPECT_THAT(game.ReadDialog(), testing::ContainsRegex("^Error: (Join random|Create room) failed \\[5\\]: '.+'$"));
    EXPECT_TRUE(game.IsInMenu());

    // The server goes while that dialog is open, so the second message has nowhere to go.
    game.PickWithFriends("L1_Meadow");
    ASSERT_TRUE(game.Awaits("DialogWindow"));
    server.Server.reset();
    game.ReadDialog();
    EXPECT_TRUE(game.IsInMenu());

    // This time the server is gone from the start, so the failure is one of connecting and not of
    // entering a room.
    game.PickWithFriends("L1_Meadow");
    EXPECT_EQ(game.ReadDialog(), "Connection Failed: The server could not be reached.");
    EXPECT_TRUE(game.IsInMenu());
}

TEST(Connecting, TheChosenRegionAndVersionAreUsedAndRemembered) {
    TestServer server;
    const TemporaryFolder data;
    {
        MenuGame game{{.Server = &server, .Data = &data}};
        // A server named in the settings hides the region choice, as the last check of this test
        // shows, so it is cleared for the first game.
        AppNetwork().Settings.Server.clear();
        game.LaunchToMenu();
        game.PressAndSettle("ConnectionButton");
        EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty());
        game.Choose("RegionDropdown", 1);
        game.Choose("VersionDropdown", 2);
        game.PressAndSettle("VersionHelpButton");
        EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty());
        game.ReadDialog();
        game.Press(Key::Escape);

        game.PickWithFriends("L1_Meadow");
        ASSERT_TRUE(game.Awaits("RoomPanel"));
        // The choice has to reach the client itself: option 2 of the version list adds "-party1"
        // to the version from the settings.
        EXPECT_EQ(UIMain::Client()->AppVersion(), AppNetwork().Settings.AppVersion + "-party1");
    }
    MenuGame restarted{{.Server = &server, .Data = &data}};
    restarted.LaunchToMenu();
    // The remembered values are held by the dropdowns even though the region one is not shown in
    // this game.
    EXPECT_EQ(restarted.The<UIConnect>().RegionDropdown->Value, 1);
    EXPECT_EQ(restarted.The<UIConnect>().AppVersionDropdown->Value, 2);
    restarted.PressAndSettle("ConnectionButton");
    EXPECT_FALSE(restarted.Screen.IsShown("RegionDropdown")) << "the settings name a server";
}

TEST(RelayOptions, RegionsAndVersionsWithAndWithoutTheirLists) {
    TestEngine app;
    int selected = -1;
    EXPECT_THAT(RelayRegions::CreateDefaultDropdownOptions(selected, "", {.FixedRegion = "eu"}, nullptr),
                ElementsAre("Best Region", "eu"));
    EXPECT_EQ(selected, 1);
    // A "best" in the second argument wins over the fixed region, so the selection moves to index
    // 0.
    RelayRegions::CreateDefaultDropdownOptions(selected, "best", {.FixedRegion = "eu"}, nullptr);
    EXPECT_EQ(selected, 0);

    app.Files.Add("settings/private_app_version.json", R"({"Value": "ours"})");
    const RelayAppVersions versions{{"beta"}};
    const auto suffixes = [](const RelayAppVersions* list) {
        std::vector<std::string> all;
        for (int option = 0; option < 4; ++option)
            all.push_back(RelayAppVersions::AppendAppVersion(RelayAppVersions::Type{option}, list));
        return all;
    };
    // The list has one name, which is option 2. Option 3 lies past its end and becomes a custom
    // version numbered 3 - 2 = 1.
    EXPECT_THAT(suffixes(&versions), ElementsAre(" ours", "", "beta", " Custom 01"));
    // Without a list, option 0 leaves the private version out although its file is still there,
    // and option 2 is a custom one as well: 2 - 2 = 0.
    EXPECT_THAT(suffixes(nullptr), ElementsAre("", "", " Custom 00", " Custom 01"));
}

/// Two friends, some seconds into a match.
class Reconnecting : public testing::Test {
protected:
    void SetUp() override {
        host.EnterRoom("Host");
        guest->EnterRoom("Guest");
        host.Screen.Press("StartButton");
        ASSERT_TRUE(guest->AwaitsMatch());
        guest->RunFor(2);
        // Kept so that a return can be checked to lead to the same slot and not to a new one.
        seat = DefaultRunner().LocalPlayers().front();
    }

    // Replaces the guest as if its program had died and been started again. The link is cut first,
    // so the old game cannot tell the server that it is leaving and its seat still counts as
    // taken. The data folder is kept, because the record of the match is in it.
    void Restart() {
        guest->Net.Unplugged = true;
        guest.emplace(TestGameOptions{.Server = &server, .Data = &guestData});
        // A new game has a clock of its own. It is set before the launch so that the record's
        // timeout is judged by the time the match has reached.
        guest->Date.Now = host.Date.Now;
        guest->LaunchToMenu();
    }

    // A failed ASSERT here ends only this helper; the test that called it carries on.
    void ExpectToBeBackInTheSameSeat() {
        ASSERT_TRUE(guest->AwaitsMatch());
        EXPECT_EQ(DefaultRunner().LocalPlayers().front(), seat);
        EXPECT_EQ(Scenes().ActiveSceneName(), "L5_Foundry");
        // Three more seconds give a late dialog or a logged error the time to show up.
        guest->RunFor(3);
        EXPECT_FALSE(guest->Screen.IsShown("DialogWindow"));
        EXPECT_THAT(guest->Logged.Errors, IsEmpty());
    }

    // Counts over the lines of all games in the test, host included, since the fixture started to
    // listen.
    int TimesLogged(std::string_view start) const {
        return static_cast<int>(std::ranges::count_if(log, [&](const auto& line) { return line.starts_with(start); }));
    }

    // The games hold pointers to the server and the folder, so both are declared before them and
    // destroyed after them.
    TestServer server;
    TemporaryFolder guestData;
    MenuGame host{{.Server = &server}};
    // Optional so that Restart can destroy the game and build another in its place.
    std::optional<MenuGame> guest{std::in_place, TestGameOptions{.Server = &server, .Data = &guestData}};
    PlayerSlot seat;
    std::vector<std::string> log;
    // Declared after `log`, so that it stops before the vector it writes to is destroyed.
    Subscription logging =
        Log::OnMessage().Subscribe([this](LogLevel, std::string_view line) { log.emplace_back(line); });
};

TEST_F(Reconnecting, ADroppedPlayerResumesFromTheSnapshot) {
    guest->Net.Unplugged = true;
    guest->ReadDialog();
    ASSERT_TRUE(guest->Awaits("ReconnectButton"));
    guest->Step();
    EXPECT_TRUE(guest->IsInMenu());
    EXPECT_THAT(guest->Screen.LayoutFaults(), IsEmpty());
    EXPECT_GT(guest->The<UIGame>().FrameSnapshotNumber(), 60);

    guest->Net.Unplugged = false;
    guest->Screen.Press("ReconnectButton");
    ExpectToBeBackInTheSameSeat();
}

TEST_F(Reconnecting, TheWayBackWorksOverABadLinkToo) {
    // Set before the cut and never reset, so the rejoining itself also runs over the bad links.
    host.Net.Quality = BadLink;
    guest->Net.Quality = BadLink;
    guest->Net.Unplugged = true;
    guest->ReadDialog();
    ASSERT_TRUE(guest->Awaits("ReconnectButton"));

    guest->Net.Unplugged = false;
    guest->Screen.Press("ReconnectButton");
    ExpectToBeBackInTheSameSeat();
}

TEST_F(Reconnecting, ARestartedGameRetriesUntilTheRelayHasMissedIt) {
    Restart();
    guest->PressAndSettle("ReconnectButton");
    EXPECT_THAT(guest->Screen.LayoutFaults(), IsEmpty());
    ExpectToBeBackInTheSameSeat();
    // More than one refusal shows that the retries led back, and not a first attempt that happened
    // to succeed.
    EXPECT_GT(TimesLogged("Rejoining failed"), 1);
    // The restarted game never picked a level; the selection has to follow the match it rejoined.
    EXPECT_EQ(LevelSelection::SelectedSceneName(), "L5_Foundry");
}

TEST_F(Reconnecting, ASeatThatStaysTakenIsGivenUpAfterTenRetries) {
    // Shares the guest's folder and so finds the guest's record, while the guest itself stays
    // connected and never frees the seat.
    MenuGame twin{{.Server = &server, .Data = &guestData}};
    twin.LaunchToMenu();
    const std::string room = ReconnectInformation::Instance().Room;
    ASSERT_FALSE(room.empty());
    twin.Screen.Press("ReconnectButton");

    EXPECT_EQ(twin.ReadDialog(), "Joining Room Failed: You are still in this room.");
    EXPECT_EQ(TimesLogged("Rejoining failed"), 10);
    EXPECT_EQ(TimesLogged("Rejoining failed, player is still marked active in the room. Trying again (10/10)"), 1);
    // The first attempt and ten retries make eleven, while only the ten retries are announced as
    // such above.
    EXPECT_EQ(std::ranges::count(log, "Trying to rejoin room '" + room), 11);
    EXPECT_TRUE(twin.IsInMenu());
    EXPECT_FALSE(twin.Screen.IsShown("ReconnectButton"));
}

TEST_F(Reconnecting, ARetryDoesNotOutliveItsConnection) {
    Restart();
    guest->PressAndSettle("ReconnectButton");
    guest->Screen.Press("CancelButton");
    guest->RunFor(3);
    EXPECT_TRUE(guest->IsInMenu());
    // The three seconds leave room for a retry, so a count of one shows that cancelling ended
    // them.
    EXPECT_EQ(TimesLogged("Trying to rejoin"), 1);
}

TEST_F(Reconnecting, SomeoneWhoLeftJoinsAnewWithinAMinute) {
    guest->The<UIGame>().OnLeaveClicked();
    ASSERT_TRUE(guest->Awaits("ReconnectButton"));
    // Leaving on purpose drops the snapshot, unlike a lost connection. The guest then enters as a
    // newcomer, which is why the log line checked below says "join" and not "rejoin".
    EXPECT_THAT(guest->The<UIGame>().FrameSnapshot(), IsEmpty());
    guest->Screen.Press("ReconnectButton");
    ASSERT_TRUE(guest->AwaitsMatch());
    EXPECT_EQ(TimesLogged("Trying to join"), 1);

    // One second past the minute, so after this leave the way back must no longer be offered.
    guest->Date.Now += std::chrono::seconds{61};
    guest->The<UIGame>().OnLeaveClicked();
    guest->RunFor(0.5);
    EXPECT_TRUE(guest->IsInMenu());
    EXPECT_FALSE(guest->Screen.IsShown("ReconnectButton"));
}

TEST_F(Reconnecting, TheWayBackIsOfferedOnlyWhileTheMatchKeepsIt) {
    guest->Net.Unplugged = true;
    guest->ReadDialog();
    ASSERT_TRUE(guest->Screen.CanPress("ReconnectButton"));
    ASSERT_TRUE(guest->RunUntil([&] { return !guest->Screen.IsShown("ReconnectButton"); }, 60));
    EXPECT_FALSE(ReconnectInformation::Instance().IsValid());
    // The button has to go when the record runs out, with less than 100 ms between the two.
    EXPECT_LT(guest->Date.Now - ReconnectInformation::Instance().Timeout(), std::chrono::milliseconds{100});
    EXPECT_TRUE(guest->IsInMenu());
}

TEST_F(Reconnecting, AWayBackThatCannotBeTakenIsExplained) {
    Restart();
    // With neither a server nor a region there is nothing to connect to. The record is dropped
    // after the failure, so the button does not come back.
    AppNetwork().Settings.Server.clear();
    AppNetwork().Settings.Regions.clear();
    guest->Screen.Press("ReconnectButton");
    EXPECT_EQ(guest->ReadDialog(), "Reconnecting Failed: The match could not be rejoined.");
    EXPECT_TRUE(guest->IsInMenu());
    EXPECT_FALSE(guest->Screen.IsShown("ReconnectButton"));
}

TEST_F(Reconnecting, WithTheServerDeadTheSnapshotLapsesAndTheRecordIsDropped) {
    // Cuts the server off from everyone, so the host loses the match too, as the last two checks
    // show.
    server.Machine.Unplugged = true;
    guest->ReadDialog();
    ASSERT_TRUE(guest->Awaits("ReconnectButton"));
    // Long enough for the snapshot to lapse but not the record: the button can still be pressed,
    // and only the failed attempt makes the record invalid.
    guest->RunFor(21);
    EXPECT_THAT(guest->The<UIGame>().FrameSnapshot(), IsEmpty());

    guest->Screen.Press("ReconnectButton");
    EXPECT_EQ(guest->ReadDialog(), "Reconnecting Failed: The server could not be reached.");
    EXPECT_TRUE(guest->IsInMenu());
    EXPECT_FALSE(ReconnectInformation::Instance().IsValid());
    EXPECT_EQ(host.ReadDialog(), "Disconnected: The connection was lost: nothing arrived for several seconds.");
    EXPECT_TRUE(host.IsInMenu());
}

}  // namespace
}  // namespace romp

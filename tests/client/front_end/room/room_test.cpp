/*
 * Runs whole games against one shared server to check how a waiting room fills, starts its match,
 * changes master and ends. A test usually acts on one player's screen and then waits on another's,
 * so that what it checks has passed through the server. Whoever enters a room first is its master,
 * and the order in which games are created decides who that is. Calls such as UIMain::Client()
 * take no game and answer for the current one, which is why some tests call MakeCurrent before
 * speaking for a player.
 */
#include <list>

#include "client/front_end/connection/room_protocol.h"
#include "client/front_end/room/ui_game.h"
#include "client/front_end/room/ui_room.h"
#include "tests/client/front_end/menu_game.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Returns the rows in the order the screen holds them, with markup left in, so expectations have
// to spell out the colour tags. The waiting list and the standings are both made of UIRoomPlayer
// rows, and one helper serves both.
std::vector<std::string> Rows(MenuGame& game, std::string_view list) {
    std::vector<std::string> lines;
    for (const UIRoomPlayer* row : game.Screen.Shown(list).FindAllBelow<UIRoomPlayer>())
        lines.push_back(row->Name->Text);
    return lines;
}

class WaitingRoom : public testing::Test {
protected:
    MenuGame& NewGame() { return games.emplace_back(TestGameOptions{.Server = &server}); }

    // Players who name the same scene meet in one room as long as it can be joined. The extra 0.4
    // seconds run before the test gets the game back, so a tight time limit should not start from
    // here without counting them.
    MenuGame& Enter(const std::string& name, const std::string& scene = "L5_Foundry") {
        MenuGame& game = NewGame();
        game.EnterRoom(name, scene);
        game.RunFor(0.4);
        return game;
    }

    // Declared before the games, which hold a pointer to it: members are destroyed in reverse
    // order, so the server outlives them.
    TestServer server;
    // A list keeps its elements in place as it grows. Tests hold references to earlier games while
    // adding later ones, and a vector would leave those dangling.
    std::list<MenuGame> games;
};

TEST_F(WaitingRoom, FriendsMeetPlayLeaveAndPlayAgain) {
    // Declarators are initialised from left to right, so Ana enters first and becomes the master.
    MenuGame &ana = Enter("Ana"), &ben = Enter("Ben");
    // The viewer's own row is the white one, and the master's carries the suffix. Ben can
    // therefore neither start the match nor change the limit.
    EXPECT_THAT(Rows(ben, "RoomPlayers"), ElementsAre("Ana (Master Client)", "<color=white>Ben</color>"));
    EXPECT_FALSE(ben.Screen.IsShown("StartButton"));
    EXPECT_FALSE(ben.Screen.CanPress("LimitDropdown"));

    // The second round begins in the room entered at the end of the first, so anything a finished
    // match leaves behind would show up there.
    for (int match = 0; match < 2; ++match) {
        ana.Screen.Press("StartButton");
        ASSERT_TRUE(ben.Awaits("LoadingCard"));
        EXPECT_EQ(ben.Screen.TextOf("LoadingName"), "Lava Foundry");
        EXPECT_THAT(ben.Screen.LayoutFaults(), IsEmpty());
        ASSERT_TRUE(ben.AwaitsMatch());
        ben.RunFor(3);
        EXPECT_FALSE(ben.Screen.IsShown("LoadingCard"));
        EXPECT_FALSE(ben.Screen.IsShown("Podium"));
        // Here both names are white, unlike in the waiting list. Neither the order of the rows nor
        // which of the two numbers a player gets is fixed.
        EXPECT_THAT(Rows(ben, "Standings"),
                    testing::UnorderedElementsAre(testing::MatchesRegex("<color=white>Ana</color> [34]"),
                                                  testing::MatchesRegex("<color=white>Ben</color> [34]")));

        // The master leaving ends nothing for the other.
        for (MenuGame* game : {&ana, &ben}) {
            ASSERT_TRUE(game->Screen.IsShown("GamePanel"));
            game->The<UIGame>().OnLeaveClicked();
            game->RunFor(1);
            ASSERT_TRUE(game->IsInMenu());
        }
        // Ana goes first again, because the next round needs her as master to press StartButton.
        for (MenuGame* game : {&ana, &ben}) {
            game->PickWithFriends("L5_Foundry");
            ASSERT_TRUE(game->Awaits("RoomPanel"));
        }
    }
    EXPECT_THAT(ben.Logged.Errors, IsEmpty());
}

TEST_F(WaitingRoom, TheMastersChoicesHoldForEveryone) {
    MenuGame &ana = Enter("Ana"), &ben = Enter("Ben");
    // Options count from one, as index 2 reads "3" below, so index 0 would limit the room to a
    // single player. With two inside, the choice is not taken and the limit stays at 6.
    ana.Choose("LimitDropdown", 0);
    EXPECT_EQ(UIMain::Client()->CurrentRoom()->MaxPlayers, 6) << "two are here already";
    // A refused option leaves the list open, so it is closed before the next choice.
    ana.Press(Key::Escape);
    ana.Choose("LimitDropdown", 2);
    ana.Choose("MapDropdown", 1);
    ana.PressAndSettle("HideRoom/Switch");
    EXPECT_EQ(ben.Screen.TextOf("LimitDropdown"), "3");
    EXPECT_EQ(ben.Screen.TextOf("MapTitle"), "Cloud Spire");

    ana.Screen.Press("StartButton");
    ASSERT_TRUE(ben.AwaitsMatch());
    EXPECT_EQ(Scenes().ActiveSceneName(), "L2_Spire");
    EXPECT_EQ(LevelSelection::SelectedSceneName(), "L2_Spire");
    // Cy asks for the very map the others are playing but gets a room of their own as its master,
    // since the running one was hidden. The next test shows the opposite for a room left visible.
    EXPECT_THAT(Rows(Enter("Cy", "L2_Spire"), "RoomPlayers"), ElementsAre("<color=white>Cy</color> (Master Client)"));
}

TEST_F(WaitingRoom, ALateJoinerGoesStraightIntoAnOpenMatch) {
    Enter("Ana").PressAndSettle("StartButton");
    MenuGame& late = NewGame();
    late.LaunchToMenu();
    // The join is spelled out instead of using Enter, because this player should pass the waiting
    // room and land in the match.
    late.PickWithFriends("L5_Foundry");
    ASSERT_TRUE(late.AwaitsMatch());
    late.RunFor(3);
    EXPECT_EQ(Rows(late, "Standings").size(), 2u);
}

TEST_F(WaitingRoom, SomeoneWhoMissedTheStartEventStillStarts) {
    MenuGame &ana = Enter("Ana"), &ben = NewGame();
    ben.LaunchToMenu();
    // Ben stops one press short of the room, so that he can enter it in the short time the start
    // is under way.
    ben.PressAndSettle("FriendsButton");
    // The event is out, and its way back to the master is long enough for Ben to enter meanwhile.
    ana.Net.Quality.Latency = std::chrono::milliseconds{400};
    ana.Screen.Press("StartButton");
    ana.RunFor(0.5);
    ben.Screen.Press("L5_Foundry/NewGameButton");
    ASSERT_TRUE(ben.Awaits("RoomPanel"));
    EXPECT_TRUE(ben.AwaitsMatch());
}

TEST_F(WaitingRoom, AMasterLostAtTheStartLeavesNobodyWaitingInARunningRoom) {
    MenuGame &ana = Enter("Ana"), &ben = Enter("Ben");
    ana.Net.Quality.Latency = std::chrono::milliseconds{400};
    ana.Screen.Press("StartButton");
    // Half a second is longer than the 400 ms of latency, so the start has gone out before Ana's
    // link is cut.
    ana.RunFor(0.5);
    ana.Net.Unplugged = true;
    ASSERT_TRUE(ben.AwaitsMatch());

    MenuGame& late = NewGame();
    late.LaunchToMenu();
    late.PickWithFriends("L5_Foundry");
    // Three seconds are far less than the countdown of nearly a minute, so a newcomer left in a
    // waiting room would fail here.
    EXPECT_TRUE(late.Awaits("GamePanel", 3));
}

TEST_F(WaitingRoom, TheFourthPlayerStartsTheMatch) {
    MenuGame& ana = Enter("Ana");
    Enter("Ben");
    // Three players must not be enough: two more seconds pass and Ana's room is still waiting.
    Enter("Cy").RunFor(2);
    EXPECT_TRUE(ana.Screen.IsShown("RoomPanel"));
    MenuGame& dee = NewGame();
    dee.EnterRoom("Dee");
    ASSERT_TRUE(dee.Awaits("GamePanel", 2));
    // Counted in the master's game, and once, though nobody pressed the start button.
    EXPECT_EQ(ana.Reported("room_4_players"), 1);
}

TEST_F(WaitingRoom, TheCountdownGoesOnUnderANewMaster) {
    MenuGame &ana = Enter("Ana"), &ben = Enter("Ben");
    ben.RunFor(5);
    // Everything after the master leaves is measured from this value. With 53 left, 51 more
    // seconds must keep Ben in the room and the match must open within the next three; a countdown
    // begun afresh by the new master would come far too late.
    const int left = ben.The<UIRoom>().CurrentTimer;
    EXPECT_NEAR(left, 53, 1);
    ana.PressAndSettle("LeaveButton");
    EXPECT_TRUE(ana.IsInMenu());
    EXPECT_TRUE(ben.Screen.CanPress("StartButton"));

    ben.RunFor(left - 2);
    EXPECT_TRUE(ben.Screen.IsShown("RoomPanel"));
    ASSERT_TRUE(ben.Awaits("GamePanel", 3));
    EXPECT_EQ(ben.Reported("timer_end"), 1);
    EXPECT_EQ(ben.Reported("start_game"), 1);
}

TEST_F(WaitingRoom, TheRouletteRestsOnTheLevelAsAnAutomaticStartComes) {
    MenuGame& game = NewGame();
    game.LaunchToMenu();
    game.PressAndSettle("OnlineButton");
    game.PressAndSettle("L4_Crumble/NewGameButton");
    EXPECT_EQ(game.Screen.TextOf("FoundPlayers"), "1/6");
    EXPECT_FALSE(game.Screen.CanPress("MapDropdown"));
    EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty());

    const auto& cells = game.Screen.Shown("Roulette/Content").Children();
    const auto levels = LevelSelection::GetLevelAssetMappings();
    // Leaves at least one empty slot between the levels and the last cell: 10 levels need 12 cells
    // or more. Without it, the slot checked as empty below would be the last cell itself.
    ASSERT_LT(levels.size(), cells.size() - 1);
    EXPECT_EQ(cells.front()->Find<Picture>()->Sprite, levels.front().Level.levelImage);
    EXPECT_EQ(cells[levels.size() - 1]->Find<Picture>()->Sprite, levels.back().Level.levelImage);
    EXPECT_FALSE(cells[levels.size()]->Find<Picture>()->Sprite)
        << "the slots between the levels and the last stay empty";
    SceneObject& last = *cells.back();
    // Measures only along the strip, from the centre of the last cell to the sight.
    const auto distanceToSight = [&] {
        return std::abs(Widget::Of(last).Placed().ScreenRect().Centre().x - game.Screen.PointOf("Sight").x);
    };
    // Halfway through, the last cell is still far off. By 18.4 seconds it has to rest under the
    // sight with the chosen level's picture, and the match follows within another 1.5, so the
    // strip must stop before the start and not be cut off by it.
    game.RunFor(10);
    EXPECT_GT(distanceToSight(), 1000);
    game.RunFor(8.4);
    EXPECT_LT(distanceToSight(), 20);
    EXPECT_EQ(last.Find<Picture>()->Sprite, LevelSelection::SelectedMapping()->Level.levelImage);
    EXPECT_TRUE(game.Awaits("GamePanel", 1.5));
}

TEST_F(WaitingRoom, AHostileMasterHarmsNobody) {
    const std::string name = "<size=900%><icon=coin>\n</color>" + std::string(90, 'W');
    MenuGame &mallory = Enter(name), &ben = Enter("Ben");
    // Each "<" is doubled, which makes a tag show as plain text, and the line break has become a
    // space.
    EXPECT_THAT(Rows(ben, "RoomPlayers").front(), testing::StartsWith("<<size=900%><<icon=coin> <</color>W"));
    // A name with 90 wide letters may be cut short, but no other layout fault is accepted. An
    // empty list would pass as well.
    EXPECT_THAT(ben.Screen.LayoutFaults(), testing::Each(testing::HasSubstr("cut")));

    // Ben entered last, so without this the client fetched next could be his and the events would
    // not come from the master.
    mallory.Get().MakeCurrent();
    const auto master = UIMain::Client();
    // The countdown comes first with the lowest possible number and then with no number at all.
    // Ben has to get past both to reach the dialog expected below.
    master->RaiseEvent({RoomEventCode::Countdown, INT32_MIN}, EventReceivers::Others);
    master->RaiseEvent({RoomEventCode::Countdown}, EventReceivers::Others);
    // The guid has the right type but leads to no map, which stops Ben's game once StartGame makes
    // it read the value.
    master->ChangeRoom({.CustomProperties = {{RoomProperty::MapGuid, std::int64_t{7}}}, .MaxPlayers = 8});
    master->RaiseEvent({RoomEventCode::StartGame}, EventReceivers::Others);
    EXPECT_EQ(ben.ReadDialog(), "Error: Failed to read the map guid during start");
    EXPECT_TRUE(ben.IsInMenu());
}

TEST_F(WaitingRoom, LosingTheServerEndsInTheMenuWheneverItHappens) {
    MenuGame& waiting = Enter("Ana", "L1_Meadow");
    EXPECT_THAT(waiting.Screen.LayoutFaults(), IsEmpty());
    // Another scene puts Ben in a room of his own. His start therefore leaves Ana waiting, and the
    // server is lost at two different stages at once.
    MenuGame& loading = Enter("Ben");
    loading.Screen.Press("StartButton");
    ASSERT_TRUE(loading.Awaits("LoadingCard"));
    server.Server.reset();

    for (MenuGame* game : {&waiting, &loading}) {
        EXPECT_EQ(game->ReadDialog(), "Disconnected: The server closed the connection.");
        EXPECT_TRUE(game->IsInMenu());
        EXPECT_FALSE(game->Screen.IsShown("LoadingCard"));
    }
}

TEST_F(WaitingRoom, ASpectatorHasNoCharacterAndIsToldWhyTheMatchDroppedThem) {
    MenuGame &ana = Enter("Ana"), &ben = Enter("Ben");
    // Set while Ben is still in the room, before the start. He then joins the match, but the
    // standings list Ana alone.
    ben.The<UIRoom>().Spectate = true;
    ana.Screen.Press("StartButton");
    ASSERT_TRUE(ben.AwaitsMatch());
    ben.RunFor(6);
    EXPECT_THAT(Rows(ben, "Standings"), ElementsAre(testing::HasSubstr("Ana")));

    // A locked pointer could not reach the dialog's button, so the disconnect has to release it.
    UserInput().SetPointerLocked(true);
    DefaultRunner().OnPluginDisconnect.Raise("Too slow");
    EXPECT_FALSE(UserInput().IsPointerLocked());
    EXPECT_EQ(ben.ReadDialog(), "Plugin Disconnect: Too slow");
    EXPECT_TRUE(ben.IsInMenu());
}

TEST_F(WaitingRoom, AStartThatTheRelayNeverAnswersTimesOut) {
    MenuGame &ana = Enter("Ana"), &ben = Enter("Ben");
    // The master sends the others off, and stays behind itself.
    ana.Get().MakeCurrent();
    UIMain::Client()->RaiseEvent({RoomEventCode::StartGame}, EventReceivers::Others);

    // Only Ben was told to start, so nothing further comes from the master. He has to give up by
    // himself and return to the menu.
    EXPECT_EQ(ben.ReadDialog(), "Error: Game start timed out");
    EXPECT_TRUE(ben.IsInMenu());
}

}  // namespace
}  // namespace romp

/*
 * Follows the labels that count a match in and out: the countdown, the notice that others are
 * awaited and the time left. The level's settings decide which of them appear, and the online
 * tests add a TestServer. Labels can change from frame to frame, so several tests read them inside
 * the condition of RunUntil, which records what it sees and returns true once the stretch to watch
 * is over.
 */
#include <gmock/gmock.h>

#include "client/match/camera/camera_timeline_controller.h"
#include "client/match/timers/game_timer_views.h"
#include "tests/client/front_end/menu_game.h"
#include "tests/client/match/small_match.h"
#include "tests/support/test_server.h"

namespace romp {
namespace {

// This goes into the level's own list and ends without a comma, while Timers stands before the rig
// and needs one.
constexpr const char* Start = R"({"Position": [0, 0.1, 0], "SpawnPoint": {}})";
// Two kinds of timer get the same match: the template, and a GameTimerHud whose TimerText names
// its child label.
constexpr const char* Timers = R"({"Canvas": {}, "Children": [{"Template": "hud/MatchTimer"},
    {"GameTimerHud": {"TimerText": "Worked"}, "Children": [{"Name": "Worked", "Label": {}}]}]},)";

constexpr Vector2 OnTheLevel{600, 400};
constexpr PadAxisEvent StickForward{PadAxis::LeftY, 1};

// The label can be there and yet be transparent, so the tests ask for its alpha: 0 is invisible
// and 1 is fully shown.
float AlphaOf(TestEngine& game, std::string_view label) { return game.Object(label).Find<Label>()->Tint.A; }

TEST(Countdown, CountsToTheGoWordAndLeaves) {
    SmallMatch game{FlatGround(Start, R"("WaitAllPlayersReady": true)")};
    game.Enter();
    // The empty first entry makes `back` valid from the start and keeps a blank label from being
    // added. Only changes are recorded, so a label that reads 3 for many frames gives one "3". If
    // no countdown appeared, the list would stay at this entry and fail the comparison below.
    std::vector<std::string> shown{""};
    ASSERT_TRUE(game.RunUntil([&] {
        if (!game.Screen.IsShown("Countdown")) return true;
        EXPECT_EQ(AlphaOf(game, "WaitingLabel"), 0);
        if (game.Screen.TextOf("GoLabel") != shown.back()) shown.push_back(game.Screen.TextOf("GoLabel"));
        return false;
    }));
    EXPECT_THAT(shown, testing::ElementsAre("", "3", "2", "1", "GO!"));
}

TEST(Countdown, OnlyAMatchThatHasNotBegunSaysThatItWaitsForOthers) {
    for (const bool waits : {true, false}) {
        TestServer server;
        const TestLevel level = FlatGround(Start, waits ? R"("WaitAllPlayersReady": true)" : "");
        SmallMatch first{level, "", &server};
        SmallMatch second{level, "", &server};
        first.JoinRoom("Ada");
        second.JoinRoom("Bo");
        first.StartOnline();
        second.StartOnline();
        first.AwaitPlayer();
        second.AwaitPlayer();
        // The tap ends the intro early, and 0.3 seconds later the notice has to be fully shown or
        // not at all.
        first.Tap({600, 400});
        first.RunFor(0.3);
        EXPECT_EQ(AlphaOf(first, "WaitingLabel"), waits ? 1 : 0);
    }
}

TEST(Countdown, TheFoundryOnlineWaitsForNobodyHoweverItsIntroEnds) {
    const std::vector<std::pair<const char*, std::function<void(MenuGame&)>>> endings{
        {"waited out", [](MenuGame&) {}},
        {"a click", [](MenuGame& game) { game.Click(OnTheLevel); }},
        {"a finger", [](MenuGame& game) { game.TouchDown(OnTheLevel); }},
        {"a move key", [](MenuGame& game) { game.Hold(Key::W); }},
        {"the gamepad", [](MenuGame& game) { game.Send(StickForward); }},
    };
    for (const auto& [ending, endIntro] : endings) {
        SCOPED_TRACE(ending);
        TestServer server;
        MenuGame game{{.Server = &server}, LevelSet::Shipped};
        game.LaunchToMenu();
        game.PressAndSettle("OnlineButton");
        game.Screen.Press("L5_Foundry/NewGameButton");
        // As the level appears, while the match has yet to see that nobody need be waited for.
        ASSERT_TRUE(game.RunUntil([&] { return Scenes().Find<CameraTimelineController>(); }, 70));
        // The test means something only if the match has not begun and has more than one player,
        // so both are made sure of before the intro is ended.
        ASSERT_EQ(MatchState(*DefaultRunner().Verified()), GameState::Start);
        ASSERT_GE(DefaultRunner().Verified()->PlayerCount(), 2);
        endIntro(game);

        // The highest alpha of all the checks is kept, so a notice that flashes up briefly and is
        // gone by the end still fails the test.
        float mostShown = 0;
        ASSERT_TRUE(game.RunUntil([&] {
            mostShown = std::max(mostShown, AlphaOf(game, "WaitingLabel"));
            return game.Screen.IsShown("StickBase") && MatchState(*DefaultRunner().Verified()) == GameState::Running;
        }));
        game.RunFor(1);
        EXPECT_EQ(std::max(mostShown, AlphaOf(game, "WaitingLabel")), 0);
        EXPECT_THAT(game.Logged.Errors, testing::IsEmpty());
    }
}

TEST(MatchTimers, BothShowTheTimeLeftUntilTheEnd) {
    SmallMatch game{FlatGround(Start, R"("GameDuration": 62)"), Timers};
    game.Enter();
    game.RunFor(1.5);
    EXPECT_EQ(game.Screen.TextOf("MatchTimer"), "01:01");
    EXPECT_EQ(game.Screen.TextOf("Worked"), "01:01");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the hour is dropped. For -5 the
    // minutes are 0 and the sign stays with the seconds.
    for (const auto& [seconds, text] : {std::pair{3725, "02:05"}, {-5, "00:-05"}}) {
        game.The<GameTimerView>().UpdateView({.CurrentValue = seconds});
        EXPECT_EQ(game.Screen.TextOf("MatchTimer"), text);
    }

    game.RunFor(62);
    EXPECT_FALSE(game.Screen.IsShown("Worked"));
    // The label is hidden by now, so its text is read from the object and not from the screen.
    EXPECT_EQ(game.Object("Worked").Find<Label>()->Text, "GAME OVER");
}

TEST(MatchTimers, ALevelWithoutADurationShowsNone) {
    SmallMatch game{FlatGround(Start), Timers};
    game.Play();
    EXPECT_FALSE(game.Screen.IsShown("MatchTimer/Plate"));
}

}  // namespace
}  // namespace romp

/*
 * Runs the counting game on a runner without a server and checks time, commands, refusals and
 * restarts. Start only prepares a run: the game appears with the first Update, which turns the
 * time it is given into ticks. The tests therefore call Update with multiples of Tick and read the
 * scores or the tick number afterwards.
 */
#include <gmock/gmock.h>

#include "tests/platform/runner/counting_game.h"
#include "tests/support/log_capture.h"

namespace romp {
namespace {

using Game = CountingGame;
using testing::ElementsAre;

constexpr float Tick = 1.0f / 60;
constexpr PlayerSlot First = PlayerSlot::FromIndex(0);

struct OfflineRun : testing::Test {
    // The members are made before this body runs, so the player is already subscribed when the run
    // starts.
    OfflineRun() { runner.Start("", Game::Parameters()); }

    SimRunner runner;
    CountingPlayer player{runner};
};

TEST_F(OfflineRun, TicksByTheTimeThatPassesAndDrawsBetweenTheLastTwo) {
    player.Step = 1;
    EXPECT_FALSE(runner.HasGame());

    // Three whole ticks are played and a quarter is left over: the sums are 3 and 2, and drawing
    // stands 0.25 of the way between them.
    runner.Update(3.25f * Tick);
    EXPECT_EQ(Game::ScoreOf(runner.Predicted(), First).Sum, 3);
    EXPECT_EQ(Game::ScoreOf(runner.Previous(), First).Sum, 2);
    EXPECT_NEAR(runner.InterpolationFraction(), 0.25f, 1e-4f);

    runner.IsPaused = true;
    runner.Update(1);
    EXPECT_EQ(runner.Verified()->Number(), 3);

    runner.IsPaused = false;
    // Twenty seconds would be 1200 ticks, but one update plays 15 at most here.
    runner.Update(20);
    EXPECT_EQ(runner.Verified()->Number(), 3 + 15) << "a long frame is not played out";
}

TEST_F(OfflineRun, CommandsGoInOrderOnePerTickBehindThePlayersData) {
    std::vector<int> ticks;
    const Subscription counted = runner.Events.Subscribe<Game::EventCounted>(
        [&](const Game::EventCounted&) { ticks.push_back(runner.Verified()->Number()); }, EventStage::Confirmed);
    runner.SendCommand(Game::CommandCount{1});
    runner.SendCommand(Game::CommandCount{2});

    for (int frame = 0; frame < 5; ++frame) runner.Update(Tick);

    // The commands were sent first, yet the player's data takes tick 1 and pushes them to ticks 2
    // and 3.
    EXPECT_THAT(ticks, ElementsAre(2, 3));
    EXPECT_EQ(Game::ScoreOf(runner.Verified(), First).Commands, 2);
}

TEST_F(OfflineRun, WhatCannotBeSentIsDroppedWithAWarning) {
    const LogCapture log;
    runner.Update(Tick);

    runner.SendCommand(PlayerSlot::FromIndex(1), Game::CommandCount{1});
    runner.SendPlayerData(First, Game::PlayerData{std::string(MaxRecordBytes, 'x')});
    runner.Shutdown();
    runner.SendCommand(Game::CommandCount{1});

    // One each for a player who is not local, for data whose text alone fills a record, and for a
    // command after the shutdown.
    EXPECT_EQ(log.Warnings.size(), 3);
}

TEST(OfflineRunWithoutData, DataThatCannotBeSentHoldsUpNoCommand) {
    SimRunner runner;
    runner.Start("", Game::Parameters());
    runner.SendCommand(Game::CommandCount{1});
    runner.Update(Tick);

    // Without a CountingPlayer no data was sent before. Were this refused data still waited for,
    // the second command would never leave.
    runner.SendPlayerData(First, Game::PlayerData{std::string(MaxRecordBytes, 'x')});
    runner.SendCommand(Game::CommandCount{1});
    for (int frame = 0; frame < 4; ++frame) runner.Update(Tick);

    EXPECT_EQ(Game::ScoreOf(runner.Verified(), First).BadCommands, 2) << "both reach the game, which refuses them";
}

TEST_F(OfflineRun, AnObserverMayStartAnotherRunAndHearsNoMoreOfTheOld) {
    std::vector<std::string> heard;
    const Subscription stepped = runner.Events.Subscribe<Game::EventStepped>([&](const Game::EventStepped&) {
        heard.emplace_back("event");
        runner.Start("", Game::Parameters());
    });
    const Subscription destroyed = runner.OnGameDestroyed.Subscribe([&] {
        heard.push_back("destroyed at " + std::to_string(runner.Verified()->Number()));
        runner.Shutdown();
    });
    const Subscription view = runner.OnUpdateView.Subscribe([&] { heard.emplace_back("view"); });
    player.Step = 1;

    runner.Update(5 * Tick);

    // Five ticks raised five events, but the first observer ends the old run, so the other four
    // and the view are not heard. The old game can still be read while it is destroyed, and the
    // Shutdown called in there does not stop the new run.
    EXPECT_THAT(heard, ElementsAre("event", "destroyed at 5"));
    EXPECT_TRUE(runner.IsRunning());
    EXPECT_FALSE(runner.HasGame());
}

}  // namespace
}  // namespace romp

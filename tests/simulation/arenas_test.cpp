/*
 * Plays whole rounds on the levels L3_Stadium and L4_Crumble and checks how they end. Some tests
 * give HeadlessMatch a seed and a tick limit and judge only the report it returns. The others step
 * a TestMatch and read its frame between ticks, or its recorded events at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "simulation/model/character_components.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/level_components.h"
#include "tests/support/floor_autopilot.h"
#include "tests/support/test_match.h"
#include "tools/match/headless_match.h"

namespace romp {
namespace {

// Ticks in one second; round limits and waits are counted in ticks, so 124 * Second is 7440 of
// them.
constexpr int Second = 60;

TEST(Stadium, BotsScoreForBothSidesAndMostlyIntoTheRightGoal) {
    constexpr int Matches = 12;
    int blue = 0, red = 0, own = 0;
    for (int seed = 5000; seed < 5000 + Matches; ++seed) {
        const MatchReport report = HeadlessMatch{"L3_Stadium", seed, 124 * Second}.Play(ShippedAssets());
        EXPECT_EQ(report.state, "Ended");
        EXPECT_EQ(report.bots, 6);
        EXPECT_LT(report.longest_bot_stall_seconds, 30);
        blue += report.blue_points;
        red += report.red_points;
        own += report.own_goals;
    }
    // Over the 12 matches each side needs 12 points in total, not one in each match. The next
    // limits allow at most 144 points together and, of 30 points, 14 own goals but not 15.
    EXPECT_GE(std::min(blue, red), Matches);
    EXPECT_LE(blue + red, 12 * Matches);
    EXPECT_LT(2 * own, blue + red);
}

TEST(Stadium, EachGoalCountsOnceAndBringsANewBallThatStaysInside) {
    TestMatch match{"L3_Stadium", 5100};
    match.Start(1);
    std::set<EntityHandle> balls;

    while (MatchState(match.Frame()) != GameState::Ended) {
        match.Run(1);
        for (auto [ball, tag, transform] : match.Frame().Each<SoccerBall, SimTransform>()) {
            balls.insert(ball);
            const FixedVector3 reach = Abs(transform.Position);
            ASSERT_TRUE(reach.X < 13 && reach.Y < 14 && reach.Z < 22);
        }
    }

    // The match may end while no ball exists, so this waits for one before the count; inserting a
    // ball that is already known changes nothing. With three goals the set must hold four balls,
    // the first and one for each goal.
    ASSERT_TRUE(match.RunUntil([&] { return match.Frame().Exists(match.First<SoccerBall>()); }, 4 * Second));
    balls.insert(match.First<SoccerBall>());
    EXPECT_GT(match.Count<EventOnSoccerBallGoal>(), 0);
    EXPECT_EQ(match.Count<EventOnSoccerBallGoal>() + 1, std::ssize(balls));
}

/// How long a newcomer who keeps walking onto fresh tiles lasts, from the start.
struct NewcomersRound {
    int Seconds = 0;  ///< Until it dropped into the lava, or won, or the limit.
    bool Out = false;
    bool Won = false;
};

NewcomersRound PlayTheFloor(int32_t seed, int limit) {
    TestMatch match{"L4_Crumble", seed};
    TestPlayer player = match.Start(1)[0];
    FloorAutopilot pilot;
    NewcomersRound round;
    for (int tick = 0; tick < limit * Second; ++tick) {
        // Whole seconds, rounded down: tick 119 still gives 1. The state is read before steering,
        // so a round that is over gets no further input.
        round.Seconds = tick / Second;
        round.Out = IsCharacterDead(match.Frame(), player.Character());
        round.Won = MatchState(match.Frame()) == GameState::Ended;
        if (round.Out || round.Won) return round;
        player.Steer(pilot.Play(match.Frame(), player.Character()).Direction).Wait(1);
    }
    round.Seconds = limit;
    return round;
}

TEST(Crumble, ANewcomerWhoKeepsToFreshTilesOutlastsTheFirstTwentySecondsAndTheFloorStillRunsOut) {
    constexpr int Limit = 180;
    std::vector<int> lives;
    int survivors = 0;
    for (int32_t seed = 6100; seed < 6120; ++seed) {
        const NewcomersRound round = PlayTheFloor(seed, Limit);
        EXPECT_TRUE(round.Out || round.Won) << "seed " << seed;
        lives.push_back(round.Seconds);
        survivors += round.Seconds >= 20;
    }
    std::ranges::sort(lives);
    // Of 20 sorted lives this is the eleventh, so at least ten rounds lasted as long or longer.
    const int median = lives[lives.size() / 2];
    RecordProperty("SurvivedTwentySeconds", survivors);
    RecordProperty("MedianSecondsOnTheFloor", median);
    EXPECT_GE(survivors, 18) << testing::PrintToString(lives);
    EXPECT_GE(median, 30) << testing::PrintToString(lives);
}

TEST(Crumble, TheMedianBotLastsAWhileAndStaysDead) {
    for (const int seed : {5200, 5201, 5202}) {
        const MatchReport report = HeadlessMatch{"L4_Crumble", seed, 200 * Second}.Play(ShippedAssets());
        EXPECT_EQ(report.bots, 10);
        // Ten bots and ten deaths in total, so a bot that came back and died again would make
        // eleven.
        EXPECT_EQ(report.bot_deaths, 10);
        EXPECT_GE(report.median_bot_life_seconds, 20);
        EXPECT_LE(report.median_bot_life_seconds, 90);
    }
}

TEST(Crumble, EveryPlayerEndsWithAWinOrALoss) {
    for (const int playerCount : {1, 6}) {
        TestMatch match{"L4_Crumble", 5300};
        match.Start(playerCount);
        const size_t tiles = GetGameInitData(match.Frame()).FallingFloorTilesIndexes.size();
        EXPECT_TRUE(tiles >= 500 && tiles <= 1024);

        match.Run(200 * Second);

        // A multiset keeps repeats, so a player told twice, or told of both a win and a loss,
        // counts 2 and fails.
        std::multiset<PlayerSlot> told;
        for (const auto& win : match.Events<EventOnGameWin>()) told.insert(win.Player);
        for (const auto& loss : match.Events<EventOnGameLoose>()) told.insert(loss.Player);
        for (int slot = 0; slot < playerCount; ++slot) EXPECT_EQ(told.count(PlayerSlot::FromIndex(slot)), 1U);
    }
}

}  // namespace
}  // namespace romp

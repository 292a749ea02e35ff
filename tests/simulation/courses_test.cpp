#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include "platform/sim/assets/sim_map.h"
#include "platform/sim/bots/bot_agent.h"
#include "platform/sim/physics/character_mover.h"
#include "platform/sim/physics/physics_queries.h"
#include "simulation/model/character_components.h"
#include "simulation/model/collider_tags.h"
#include "simulation/model/commands.h"
#include "simulation/model/events.h"
#include "simulation/model/level_components.h"
#include "simulation/model/platform_components.h"
#include "tests/support/course_autopilot.h"
#include "tests/support/test_match.h"
#include "tools/match/match_report.h"

namespace romp {
namespace {

constexpr int Second = 60;
constexpr int Minute = 60 * Second;

struct Course {
    const char* Level;
    size_t Checkpoints;
    int FewestBots;
    int MostBots;
};

constexpr Course Courses[] = {
    {"L0_Tutorial", 2, 0, 0}, {"L1_Meadow", 12, 6, 10}, {"L2_Spire", 8, 4, 6}, {"L5_Foundry", 10, 4, 8}};

void PrintTo(const Course& course, std::ostream* out) { *out << course.Level; }

/// Plays until `done`, and answers each death with a respawn. False if six minutes were not enough.
bool PlayUntil(TestMatch& match, TestPlayer player, CourseAutopilot pilot, const std::function<bool()>& done) {
    for (int tick = 0; tick < 6 * Minute && !done(); ++tick) {
        const PlayerControls controls = pilot.Play(match.Frame(), player.Character());
        if (IsCharacterDead(match.Frame(), player.Character())) player.Send(CommandRespawnEntity{player.Character()});
        player.Steer(controls.Direction)
            .Hold((controls.Jump ? InputButtons::Jump : InputButtons{}) |
                  (controls.Sprint ? InputButtons::Sprint : InputButtons{}))
            .Wait(1);
    }
    return done();
}

bool PlayToFinish(TestMatch& match, TestPlayer player, CourseAutopilot pilot) {
    return PlayUntil(match, player, pilot, [&] { return match.Frame().Has<Finished>(player.Character()); });
}

template <class... Components>
void DestroyAllWith(SimFrame& frame) {
    const auto destroyAll = [&](auto entities) {
        while (const EntityHandle entity = entities.First()) frame.Destroy(entity);
    };
    (destroyAll(frame.Each<Components>()), ...);
}

using EveryCourse = testing::TestWithParam<Course>;
using CourseWithBots = testing::TestWithParam<Course>;

TEST_P(EveryCourse, APlayerReachesTheFinishThroughTheCheckpointsInTheOrderOfTheFile) {
    TestMatch match{GetParam().Level, 701};

    ASSERT_TRUE(PlayToFinish(match, match.Start(1)[0], CourseAutopilot{}));

    std::vector<FixedVector3> listed, visited;
    for (const StaticCollider& collider : match.Frame().Map().Statics.Colliders()) {
        if (collider.Tag == RespawnPointTag) listed.push_back(collider.Position);
    }
    for (const auto& visit : match.Events<EventOnVisitNewRespawnPoint>()) visited.push_back(visit.visitedPoint);
    EXPECT_EQ(listed.size(), GetParam().Checkpoints);
    EXPECT_EQ(visited, listed);
}

TEST_P(EveryCourse, EveryGapHasRoomToSpare) {
    // A hasty player leaves each edge a unit early, jumps once over whatever looks like one jump, and presses the
    // second jump too soon, and still gets across: so no gap is wider than it looks, or ambiguous.
    const std::pair<const char*, JumpHabits> players[] = {{"careful", Careful}, {"hasty", Hasty}};
    for (const auto& [who, habits] : players) {
        for (const int branch : {0, 1}) {
            TestMatch match{GetParam().Level};
            const TestPlayer player = match.Start(1)[0];
            DestroyAllWith<BotAgent, Rotation, EntitySpawnerByPoints, DestroyableOnTrigger>(match.Frame());

            EXPECT_TRUE(PlayToFinish(match, player, CourseAutopilot{branch, habits})) << who << " on branch " << branch;
            EXPECT_EQ(match.Count<EventOnEntityDeath>(), 0) << who << " on branch " << branch;
        }
    }
}

TEST_P(EveryCourse, AFallEndsCloseByOrKillsWithinTwoSeconds) {
    constexpr Fixed LongestLeap = 14, ShortDrop = 11, TwoSecondsOfFalling = 40;
    TestMatch match{GetParam().Level};
    const SimFrame& frame = match.Frame();

    for (auto [entity, point, transform] : frame.Each<PathPoint, SimTransform>()) {
        for (int step = 1; step <= 32; ++step) {
            const FixedVector3 leap = FixedQuaternion::FromEuler({0, 137 * step, 0}) * FixedVector3{0, 0, LongestLeap};
            const FixedVector3 from = transform.Position + leap * step / 32 + FixedVector3::Up();
            if (Linecast(frame, transform.Position + FixedVector3::Up(), from, QueryKinds::Statics)) continue;

            const auto hit = Raycast(frame, from, -FixedVector3::Up(), TwoSecondsOfFalling,
                                     QueryKinds::Statics | QueryKinds::Triggers);
            ASSERT_TRUE(hit && (hit->Static->Tag == LavaTag || hit->Distance < ShortDrop))
                << "from " << ToString(from.X) << ", " << ToString(from.Y) << ", " << ToString(from.Z);
        }
    }
}

TEST_P(CourseWithBots, BotsRaceToTheFinishEachInTheirOwnWay) {
    TestMatch match{GetParam().Level, 702};
    match.Start(1);
    const size_t firstSize = match.Frame().Serialize().size();
    MatchObserver observer;
    std::map<EntityHandle, int> finishTicks;
    std::set<EntityHandle> sprinters;

    for (int tick = 0; tick < 6 * Minute; ++tick) {
        match.Run(1);
        observer.Observe(match.Frame());
        for (auto [bot, agent, sprint] : match.Frame().Each<BotAgent, SprintController>()) {
            if (sprint.State == MovementState::Sprinting) sprinters.insert(bot);
            if (match.Frame().Has<Finished>(bot)) finishTicks.emplace(bot, tick);
        }
    }

    const MatchReport report = observer.Report(match.Frame());
    EXPECT_GE(report.bots, GetParam().FewestBots);
    EXPECT_LE(report.bots, GetParam().MostBots);
    ASSERT_GE(report.bots_finished * 5, report.bots * 4);
    EXPECT_LT(report.longest_bot_stall_seconds, 30);
    EXPECT_GT(report.bot_deaths, 0);
    EXPECT_LT(static_cast<size_t>(report.frame_bytes), firstSize * 5 / 4) << "only lava balls come and go";
    EXPECT_FALSE(sprinters.empty());
    const auto [first, last] = std::ranges::minmax(finishTicks | std::views::values);
    EXPECT_GT(last - first, 10 * Second);
}

TEST_P(CourseWithBots, ALeaversCharacterCarriesOnFromWhereItStands) {
    for (const int checkpoint : {1, 3, 7}) {
        TestMatch match{GetParam().Level, 703};
        TestPlayer player = match.Start(1)[0];
        DestroyAllWith<BotAgent>(match.Frame());
        ASSERT_TRUE(PlayUntil(match, player, CourseAutopilot{}, [&] {
            return match.Count<EventOnVisitNewRespawnPoint>() == checkpoint && player.Get<CharacterMover>().Grounded;
        }));
        const FixedVector3 left = player.Position();
        const FixedVector3 lastCheckpoint = player.Get<RespawnPosition>().position;

        player.SetPresent(false).Wait(Second / 2);

        EXPECT_LT(Distance(player.Position(), left), 3);
        EXPECT_TRUE(match.RunUntil([&] { return player.Get<RespawnPosition>().position != lastCheckpoint; }, Minute));
        EXPECT_TRUE(match.RunUntil([&] { return match.Frame().Has<Finished>(player.Character()); }, 6 * Minute));
    }
}

TEST(TutorialCourse, AWalkerAlongThePlazasEdgesIsNotLedOffBesideTheBridge) {
    // The plaza is wider than the bridge east of it, and a first-time player often walks along its back fence.
    for (const FixedVector3 from : {FixedVector3{2, Fixed{1} / 10, 27}, FixedVector3{2, Fixed{1} / 10, 17}}) {
        TestMatch match{"L0_Tutorial"};
        TestPlayer player = match.Start(1)[0];
        player.Teleport(from).Steer({1, 0}).Wait(3 * Second);

        EXPECT_EQ(match.Count<EventOnEntityDeath>(), 0) << "from z " << ToString(from.Z);
        EXPECT_GT(player.Position().Y, -1) << "from z " << ToString(from.Z);
    }
}

TEST(TutorialCourse, APlayerWhoStopsJustUnderTheFinishArchHasFinished) {
    // The arch stands at z 65.4 over the front of the chequered pad; one who walks under it has crossed the line.
    TestMatch match{"L0_Tutorial"};
    TestPlayer player = match.Start(1)[0];
    player.Teleport({63, Fixed{11} / 10, Fixed{656} / 10}).Wait(Second);

    EXPECT_TRUE(match.Frame().Has<Finished>(player.Character()));
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryCourse, testing::ValuesIn(Courses));
INSTANTIATE_TEST_SUITE_P(Shipped, CourseWithBots, testing::ValuesIn(std::begin(Courses) + 1, std::end(Courses)));

}  // namespace
}  // namespace romp

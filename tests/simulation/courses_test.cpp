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

TEST_P(EveryCourse, EachCheckpointFacesTheWayOn) {
    // A respawned player looks where the checkpoint faces (its +Z), so that must be towards the next checkpoint, or
    // the finish after the last, and not out over the sky.
    constexpr Fixed Widest = 30;
    TestMatch match{GetParam().Level};

    std::vector<const StaticCollider*> checkpoints;
    const StaticCollider* finish = nullptr;
    for (const StaticCollider& collider : match.Frame().Map().Statics.Colliders()) {
        if (collider.Tag == RespawnPointTag) checkpoints.push_back(&collider);
        if (collider.Tag == FinishTag) finish = &collider;
    }
    ASSERT_TRUE(finish);
    checkpoints.push_back(finish);

    for (size_t index = 0; index + 1 < checkpoints.size(); ++index) {
        const StaticCollider& checkpoint = *checkpoints[index];
        FixedVector3 facing = checkpoint.Rotation * FixedVector3{0, 0, 1},
                     way = checkpoints[index + 1]->Position - checkpoint.Position;
        facing.Y = way.Y = 0;
        EXPECT_LE(Angle(facing, way), Widest) << "checkpoint " << index + 1 << " faces " << ToString(Angle(facing, way))
                                              << " degrees off the way to the next";
    }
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

TEST_P(EveryCourse, AStandingDoubleJumpRisesUnharmedFromEveryPathPoint) {
    // A zone that catches falls from a higher part of the course may hang over a lower one, but out of reach of a
    // double jump there, head and all.
    TestMatch match{GetParam().Level};
    TestPlayer player = match.Start(1)[0];
    DestroyAllWith<BotAgent, Rotation, EntitySpawnerByPoints, DestroyableOnTrigger>(match.Frame());
    std::vector<FixedVector3> points;
    for (auto [entity, point, transform] : match.Frame().Each<PathPoint, SimTransform>()) {
        points.push_back(transform.Position);
    }

    const auto dead = [&] { return IsCharacterDead(match.Frame(), player.Character()); };
    const auto riseWithAJump = [&] {
        player.Hold(InputButtons::Jump).Wait(3).Release();
        match.RunUntil([&] { return dead() || player.Get<CharacterMover>().Velocity.Y <= 0; }, 2 * Second);
    };
    for (const FixedVector3& point : points) {
        if (dead()) player.Send(CommandRespawnEntity{player.Character()}).Wait(1);
        player.Release().Teleport(point + FixedVector3::Up()).Wait(1);
        if (!match.RunUntil([&] { return !dead() && player.Get<CharacterMover>().Grounded; }, Second)) continue;

        riseWithAJump();
        riseWithAJump();
        EXPECT_FALSE(dead()) << "a double jump from " << ToString(point.X) << ", " << ToString(point.Y) << ", "
                             << ToString(point.Z);
    }
}

TEST_P(CourseWithBots, BotsRaceToTheFinishEachInTheirOwnWay) {
    // On an easy course a race can pass without a fall, so a bot's slips are looked for over a few races.
    int botDeaths = 0;
    for (const int32_t seed : {702, 704, 706}) {
        TestMatch match{GetParam().Level, seed};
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
        ASSERT_GE(report.bots_finished * 5, report.bots * 4) << "seed " << seed;
        EXPECT_LT(report.longest_bot_stall_seconds, 30) << "seed " << seed;
        EXPECT_LT(static_cast<size_t>(report.frame_bytes), firstSize * 5 / 4) << "only lava balls come and go";
        EXPECT_FALSE(sprinters.empty());
        const auto [first, last] = std::ranges::minmax(finishTicks | std::views::values);
        EXPECT_GT(last - first, 10 * Second) << "seed " << seed;
        botDeaths += report.bot_deaths;
    }
    EXPECT_GT(botDeaths, 0);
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

/// Follows every character through its times in the air: whether each ended on the ground or in a death, how far
/// below its take-off, and whether the falling scream began on the way.
class FallWatch {
public:
    struct Fall {
        Fixed Below;
        bool Killed = false;
        bool Screamed = false;
    };

    void Observe(const SimFrame& frame) {
        for (auto [character, mover, events, transform] :
             frame.Each<CharacterMover, CharacterEventsController, SimTransform>()) {
            Flight& flight = flights[character];
            // The scream of a fall that killed dies away after the respawn, at the landing there.
            const bool beganToFall = !std::exchange(wasFalling[character], events.IsFalling) && events.IsFalling;
            const bool dead = IsCharacterDead(frame, character);
            // A bot that gives up is counted as dead, but only what kills raises the death.
            const bool killed = std::ranges::any_of(frame.Events().Raised(), [&](const SimEvent& event) {
                return event.Id == EventOnEntityDeath::Id && event.As<EventOnEntityDeath>().Entity == character;
            });
            if (dead || mover.Grounded) {
                // A death on the way up is a hazard's doing, not a fall's.
                if (flight.InAir && (!dead || (killed && flight.Sinking)))
                    ended.push_back({flight.TakeOff - flight.Last, dead, flight.Screamed});
                flight = {};
                continue;
            }
            if (!flight.InAir) flight = {.InAir = true, .TakeOff = transform.Position.Y};
            flight.Last = transform.Position.Y;
            flight.Sinking = mover.Velocity.Y < 0;
            flight.Screamed |= beganToFall;
        }
    }

    std::vector<Fall> ended;

private:
    struct Flight {
        bool InAir = false;
        Fixed TakeOff;
        Fixed Last;
        bool Sinking = false;
        bool Screamed = false;
    };
    std::map<EntityHandle, Flight> flights;
    std::map<EntityHandle, bool> wasFalling;
};

TEST_P(EveryCourse, OnlyAFallOffTheCourseScreams) {
    FallWatch watch;
    // Rounds with the bots, where every jump of the course is made and a few miss.
    for (const int32_t seed : {702, 705}) {
        TestMatch match{GetParam().Level, seed};
        const TestPlayer player = match.Start(1)[0];
        PlayUntil(match, player, CourseAutopilot{seed % 2}, [&] {
            watch.Observe(match.Frame());
            return match.Frame().Has<Finished>(player.Character());
        });
    }
    // And a walk off every side of the course, from a path point in three.
    TestMatch match{GetParam().Level};
    TestPlayer player = match.Start(1)[0];
    std::vector<FixedVector3> points;
    for (auto [entity, point, transform] : match.Frame().Each<PathPoint, SimTransform>()) {
        if (entity.Index % 3 == 0) points.push_back(transform.Position);
    }
    for (const FixedVector3& point : points) {
        for (int heading = 0; heading < 360; heading += 45) {
            // Each walk starts from the ground, so that no time in the air spans a teleport.
            if (IsCharacterDead(match.Frame(), player.Character()))
                player.Send(CommandRespawnEntity{player.Character()});
            player.Steer({});
            match.RunUntil([&] {
                return !IsCharacterDead(match.Frame(), player.Character()) && player.Get<CharacterMover>().Grounded;
            });
            player.Teleport(point + FixedVector3::Up()).Wait(Second / 2);
            player.Steer((FixedQuaternion::FromEuler({0, heading, 0}) * FixedVector3{0, 0, 1}).XZ());
            match.RunUntil(
                [&] {
                    watch.Observe(match.Frame());
                    return IsCharacterDead(match.Frame(), player.Character());
                },
                4 * Second);
        }
    }

    // The courses' jumps land at most a unit or so below where they took off; a death no lower than that is a hazard
    // met on the way, such as a pool of lava, and a landing lower than that may be a real fall onto the course below.
    constexpr Fixed JumpsLanding = 2;
    int landings = 0, falls = 0;
    for (const FallWatch::Fall& fall : watch.ended) {
        if (fall.Killed && fall.Below > JumpsLanding) {
            ++falls;
            EXPECT_TRUE(fall.Screamed) << "a silent fall of " << ToString(fall.Below) << " into a kill zone";
        } else if (!fall.Killed && fall.Below < JumpsLanding) {
            ++landings;
            EXPECT_FALSE(fall.Screamed) << "a scream on landing " << ToString(fall.Below) << " below the take-off";
        }
    }
    EXPECT_GT(landings, 10);
    EXPECT_GT(falls, 5);
}

TEST(MeadowCourse, ItsSlidersStandStillAtTheEndsOfTheirRun) {
    // A player boards a sliding platform, and leaves it, when it stands still before them: one that only turns back
    // leaves them to land on an edge that is already sliding away. The sliders run between checkpoints 3 and 4.
    constexpr int LongestRun = 12 * Second, ShortestRest = Second;
    TestMatch match{"L1_Meadow"};
    std::map<EntityHandle, std::pair<int, int>> stillTicks;  // Now and at most, of each slider.
    for (auto [entity, platform, transform] : match.Frame().Each<Platform, SimTransform>()) {
        const FixedVector3 at = transform.Position;
        if (at.X > 44 && at.X < 89 && Abs(at.Z - Fixed{935} / 10) < 10) stillTicks.try_emplace(entity);
    }
    ASSERT_EQ(stillTicks.size(), 3u);

    for (int tick = 0; tick < LongestRun; ++tick) {
        match.Run(1);
        for (auto& [entity, ticks] : stillTicks) {
            auto& [now, most] = ticks;
            now = match.Frame().Get<Platform>(entity).PositionDelta == FixedVector3::Zero() ? now + 1 : 0;
            most = std::max(most, now);
        }
    }
    for (const auto& [entity, ticks] : stillTicks) {
        const FixedVector3 at = match.Frame().Get<SimTransform>(entity).Position;
        EXPECT_GE(ticks.second, ShortestRest) << "the slider near " << ToString(at.X) << ", " << ToString(at.Z);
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

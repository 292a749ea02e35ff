/*
 * Lets level objects run for a counted number of ticks, then looks at where they are and which
 * still exist. Levels are short JSON texts, and some tests also change components in the frame
 * directly to set up a case. The JSON gives durations in seconds and a second is 60 ticks, so the
 * tick counts follow from its values.
 */
#include <gmock/gmock.h>

#include "platform/sim/navigation/path_finder.h"
#include "platform/sim/physics/character_mover.h"
#include "simulation/model/inert_components.h"
#include "simulation/model/level_components.h"
#include "tests/support/test_match.h"

namespace romp {
namespace {

TEST(Spawners, KeepTheirNumberAliveWithinAQuadrantOfTheRadius) {
    TestMatch match{TestLevel{R"({"Position": [10, 0, 20], "EntitySpawner": {"MaxSpawnAmount": 3, "SpawnRadius": 2,
        "SpawnIntervalMin": 0.1, "SpawnIntervalMax": 0.2,
        "EntityPrototypes": [{"Knockable": {}, "SimTransform": {"Position": [0, 7, 0]}}]}})"}};
    // 120 ticks are 2 seconds, enough for three spawns at most 0.2 seconds apart, and for more if
    // the limit failed. The second round begins with nothing alive, so it shows that lost entities
    // are replaced.
    for (int round = 0; round < 2; ++round) {
        match.Run(120);
        EXPECT_EQ(match.Frame().Each<Knockable>().Count(), 3);
        for (auto [entity, tag, transform] : match.Frame().Each<Knockable, SimTransform>()) {
            const FixedVector3 at = transform.Position;
            EXPECT_TRUE(at.X >= 10 && at.X < 12 && at.Y == 7 && at.Z >= 20 && at.Z < 22);
            match.Frame().Destroy(entity);
        }
    }
}

TEST(Spawners, ByPointsUseWhereTheirMarkersWereAtTheStart) {
    TestMatch match{TestLevel{R"({"Name": "Marker", "Position": [1, 2, 3], "Pumpable": {}},
        {"EntitySpawnerByPoints": {"MaxSpawnAmount": 1, "Prefab": {"Knockable": {}}, "SpawnPointsRefs": ["Marker"],
                                   "SpawnIntervalMin": 1, "SpawnIntervalMax": 1}})"}};
    // Moves the marker before the first tick run here; the spawn must still come at (1, 2, 3).
    match.Frame().Get<SimTransform>(match.First<Pumpable>()).Position = {};

    match.Run(59);
    EXPECT_FALSE(match.First<Knockable>());
    match.Run(200);
    EXPECT_EQ(match.Frame().Each<Knockable>().Count(), 1);
    EXPECT_EQ(match.Frame().Get<SimTransform>(match.First<Knockable>()).Position, (FixedVector3{1, 2, 3}));
}

TEST(Followers, CircleATurningTargetAndGoWithIt) {
    TestMatch match{TestLevel{R"({"Name": "Hub", "Position": [5, 0, 0], "Rotation": [0, 30, 0], "Children": [
          {"Name": "Axle", "Rotation": {"Config": {"RotationAxis": "Y", "SpeedScale": 2, "YRotationCurve": [[0, 0], [8, 360]]}}}]},
        {"Position": [5, 0, 2], "TransformFollower": {"Target": "Axle"}})"}};
    const EntityHandle follower = match.First<TransformFollower>();
    const FixedVector3& position = match.Frame().Get<SimTransform>(follower).Position;

    match.Run(60);
    // The axle makes 360 degrees in 8 seconds at double speed, 90 a second, which swings the
    // offset (0, 0, 2) round to (2, 0, 0). 240 ticks are a full turn, so five more turns end at
    // the same point, with a wider tolerance for accumulated error.
    EXPECT_TRUE(IsNear(position, {7, 0, 0}, 0.01));
    match.Run(240 * 5);
    EXPECT_TRUE(IsNear(position, {7, 0, 0}, 0.05));

    match.Frame().Destroy(match.First<Rotation>());
    match.Run(1);
    EXPECT_FALSE(match.Frame().Exists(follower));
}

TEST(Timers, AnAttackAnimatesForItsClipAndHazardEntriesExpire) {
    TestMatch match{FlatGround(R"({"Hazard": {}})", "", R"("ClipData": {"Swing": {"TotalLength": 0.5}})")};
    TestPlayer player = match.Join();
    match.Frame().Add(player.Character(), QAnimationState{.AttackAnimation = AssetRef<ClipData>::FromName("Swing")});
    auto entries = match.Frame().Resolve(match.Frame().Get<Hazard>(match.First<Hazard>()).AlreadyDamaged);
    // Two neighbours run out together, so removing the first must not skip the second; 5 seconds
    // outlast the half-second clip.
    for (const Fixed seconds : {0.1_fx, 0.1_fx, 5.0_fx}) entries.Add({.Timer = seconds});

    EXPECT_TRUE(player.Tap(InputButtons::Attack).Wait(30).Get<QAnimationState>().IsAnimating);
    EXPECT_FALSE(player.Wait(2).Get<QAnimationState>().IsAnimating);
    EXPECT_EQ(entries.Count(), 1);
}

TEST(Navigation, ACharacterOnAPathJumpsALinkAndPlansAgainWhereItLands) {
    MemoryAssetSource assets{&ShippedAssets()};
    // The ground ends at z 4 and begins again at 6, and the link alone connects the two triangles,
    // so the path has to include the jump.
    assets.Add("levels/Islands.json", R"({"UserAsset": {"SprintConfig": {}},
        "Navigation": {"Vertices": [[-3, 0, -2], [0, 0, 4], [3, 0, -2], [0, 0, 6], [-3, 0, 12], [3, 0, 12]],
                       "Triangles": [[0, 1, 2], [3, 4, 5]], "Links": [{"Start": [0, 0, 3.8], "End": [0, 0, 6.5]}]},
        "objects": [{"Position": [0, -1, 0], "Repeat": [{"Count": 2, "Move": [0, 0, 10]}], "StaticCollider": {"Shape": {"Box": [8, 2, 8]}}},
                    {"Template": "entities/Character", "PathFinder": {}, "CheckIsGround": {}, "InputHolder": {}}]})");
    TestMatch match{assets, "Islands"};
    const EntityHandle walker = match.First<PathFinder>();
    auto& finder = match.Frame().Get<PathFinder>(walker);
    finder.SetTarget({0, 0, 10});

    ASSERT_TRUE(match.RunUntil([&] {
        // No player steers this character, so the path's velocity is handed on as its input
        // whenever the condition is checked.
        match.Frame().Get<InputHolder>(walker).MoveDirection = finder.Velocity.XZ();
        return !finder.HasTarget;
    }));
    EXPECT_TRUE(IsNear(match.Frame().Get<SimTransform>(walker).Position, {0, 0, 10}, 0.5));
}

}  // namespace
}  // namespace romp

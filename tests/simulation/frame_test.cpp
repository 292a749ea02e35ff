/*
 * Checks the simulation frame as a value that can be serialized, damaged, filled up and rewound
 * with the same outcome. Whole matches are compared by checksum; the other tests reach into a
 * TestMatch, through Frame() for the state and Rules() for the code that steps it. The last two
 * read entities back from level JSON to see what references, nesting and repetition turned into.
 */
#include <gmock/gmock.h>

#include <set>

#include "simulation/model/bot_components.h"
#include "simulation/model/inert_components.h"
#include "simulation/model/level_components.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_match.h"
#include "tools/match/headless_match.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Something of everything that changes a frame: a ferry, a spinner, balls that come and go, pickups and lava.
const TestLevel Fairground = FlatGround(
    R"({"Position": [4, 0.2, 0], "SimCollider": {"Shape": {"Box": [3, 0.4, 3]}}, "Platform": {"Config": {
          "MovementAmplitude": 3, "MovementAxis": "Z", "ZMovementCurve": [[0, 0], [2, 1, "InOut"]],
          "RotationAmplitude": 360, "RotationCurve": [[0, 0], [5, 1]]}}},
       {"Position": [-5, 0.5, 0], "SimCollider": {"Shape": {"Box": [4, 0.3, 0.3]}, "UserTag": 1},
        "Rotation": {"RandomInitialAccumulation": true, "Config": {"RotationAxis": "Y", "YRotationCurve": [[0, 0], [3, 360]]}}},
       {"Name": "Chute", "Position": [0, 6, 4], "EntitySpawnerByPoints": {"SpawnPointsRefs": ["Chute"], "MaxSpawnAmount": 5,
          "SpawnIntervalMin": 0.2, "SpawnIntervalMax": 1, "Prefab": {"SimCollider": {"Shape": {"Sphere": 0.7}},
          "SimBody": {"Velocity": [1, 0, -4]}, "ForceReceiver": {"ForceLimit": 2}, "DestroyableOnTrigger": {}}}},
       {"Position": [0, 1, -8], "SimCollider": {"Shape": {"Box": [60, 4, 1]}, "IsTrigger": true}, "DestroyerOnTrigger": {}},
       {"Position": [0, 0, 6], "StaticCollider": {"Shape": {"Box": [40, 1, 2]}, "Tag": "Lava", "IsTrigger": true}},
       {"Position": [0, 0, -3], "StaticCollider": {"Shape": {"Box": [40, 1, 1]}, "Tag": "RespawnPoint", "IsTrigger": true}},
       {"StaminaSpawnComponent": {"Config": {"SpawnInterval": 0.5, "StaminaAmount": 0.3,
          "EntityPrototype": {"SimCollider": {"Shape": {"Sphere": 1}, "IsTrigger": true}}}}})",
    R"("StaminaSpawnAreasData": {"SpawnAreas": [{"Area": [10, 1, 10], "Position": [0, 1, 0]}]})");

// Plays the same match with and without rollback, so state that a rewind fails to restore shows up
// as a different checksum.
TEST(Frame, RewindingAtEveryTickChangesNothingWhateverThePlayersSend) {
    const MemoryAssetSource assets = Fairground.AsSource();
    for (const bool hostile : {false, true}) {
        LogCapture log;
        HeadlessMatch match{.Level = "Test", .Seed = 3, .Ticks = 1500, .Players = 6, .Hostile = hostile};
        const std::string straight = match.Play(assets).checksum;

        match.Rollback = 3;
        EXPECT_EQ(match.Play(assets).checksum, straight);
        EXPECT_THAT(log.Errors, IsEmpty());

        // Assigning a fresh struct also drops the rollback. Another seed has to give another
        // checksum, or the equality above would prove nothing.
        match = {.Level = "Test", .Seed = 4, .Ticks = 1500, .Players = 6, .Hostile = hostile};
        EXPECT_NE(match.Play(assets).checksum, straight);
    }
}

TEST(Frame, WrittenReadAndWrittenAgainIsTheSameAndRunsOnAlike) {
    TestMatch match{Fairground};
    match.Join().Steer({0, -1}).Wait(200);
    const Bytes bytes = match.Frame().Serialize();
    const auto restored = match.Rules().CreateFrame();

    ASSERT_TRUE(restored->Deserialize(bytes));
    EXPECT_EQ(restored->Serialize(), bytes);
    EXPECT_EQ(restored->Checksum(), match.Frame().Checksum());

    // Both frames are stepped by one Rules object with empty input, so anything it kept outside
    // the frame could drive them apart.
    for (int tick = 0; tick < 300; ++tick) {
        match.Rules().Step(*restored, {});
        match.Rules().Step(match.Frame(), {});
    }
    EXPECT_EQ(restored->Print(), match.Frame().Print());
}

TEST(Frame, ADamagedSnapshotIsRefusedOrElseRunsWithoutHarm) {
    TestMatch match{Fairground};
    match.Join().Wait(100);
    const Bytes sound = match.Frame().Serialize();
    const auto frame = match.Rules().CreateFrame();
    const uint64_t untouched = frame->Checksum();

    // Lengths 0, 7, 14 and so on are too short; one byte too many and a body of 0xFF are refused
    // as well. The checksum afterwards shows that a refusal leaves the frame as it was.
    for (size_t length = 0; length < sound.size(); length += 7)
        EXPECT_FALSE(frame->Deserialize({sound.data(), length}));
    Bytes padded = sound;
    padded.push_back(0);
    EXPECT_FALSE(frame->Deserialize(padded));
    EXPECT_FALSE(frame->Deserialize(Bytes(sound.size(), 0xFF)));
    EXPECT_EQ(frame->Checksum(), untouched);

    int refused = 0;
    for (size_t at = 0; at < sound.size(); at += 5) {
        Bytes damaged = sound;
        damaged[at] ^= 0xA0;
        if (!frame->Deserialize(damaged)) {
            ++refused;
            continue;
        }
        // An accepted snapshot must be written back byte for byte, damage included, so silent
        // correction would fail here. The step then has to cope with those values.
        ASSERT_EQ(frame->Serialize(), damaged) << at;
        match.Rules().Step(*frame, {});
    }
    EXPECT_GT(refused, 100);
}

TEST(Frame, AStaleHandleNamesNothingAndAWalkSeesWhatIsThereAtEachStep) {
    TestMatch match{FlatGround()};
    SimFrame& frame = match.Frame();
    std::vector<EntityHandle> made;
    for (int number = 0; number < 70; ++number) frame.Add(made.emplace_back(frame.Create()), Status{number});

    std::vector<int> seen;
    // The walk is changed while it runs: at the second entity, numbers 0 to 68 are destroyed, the
    // current one among them, and three are added. The expected 0, 1, 102, 69 fits new entities
    // taking the freed places from the lowest up: 100 and 101 land at places 0 and 1, already
    // passed, and 102 at place 2, still ahead.
    for (auto [entity, status] : frame.Each<Status>()) {
        seen.push_back(status.DisconnectedTicks);
        if (entity != made[1]) continue;
        for (int number = 0; number < 69; ++number) frame.Destroy(made[number]);
        for (const int number : {100, 101, 102}) frame.Add(frame.Create(), Status{number});
    }

    EXPECT_THAT(seen, ElementsAre(0, 1, 102, 69));
    // A new entity may have its place by now, yet the old handle must not match it.
    EXPECT_FALSE(frame.Exists(made[0]));
    EXPECT_FALSE(frame.Exists({}));
    EXPECT_FALSE(frame.TryGet<Status>({-5, 1}));
}

TEST(Frame, PastItsCapacityCreationIsRefusedWithAWarning) {
    TestMatch match{FlatGround()};
    SimFrame& frame = match.Frame();
    TestPlayer player = match.Join();
    auto visited = frame.Resolve(player.Get<VisitedRespawnPointsStorage>().visitedRespawns);
    LogCapture log;

    while (frame.Create()) {
    }
    // Stores the index as X: the element added when Count() is 517 lands at index 517, which the
    // last check reads back.
    while (visited.Add({visited.Count(), 0, 0})) {
    }
    match.Join();

    // One warning for each refusal: the last Create(), the last Add() and the join that finds no
    // room for a character.
    EXPECT_THAT(log.Warnings, SizeIs(3));
    EXPECT_THAT(log.Errors, IsEmpty());
    EXPECT_EQ(frame.Each<>().Count(), MaxEntities);
    EXPECT_EQ(visited.Count(), FrameHeap::MaxElements);
    EXPECT_EQ(visited[517].X, 517);
}

TEST(Frame, CollectionsComeAndGoWithTheirComponents) {
    TestMatch match{FlatGround()};
    SimFrame& frame = match.Frame();
    const auto handlesOfANewEntity = [&] {
        const EntityHandle entity = frame.Create();
        frame.Add<Weapon>(entity);
        frame.Add<Health>(entity);
        // A set ignores order, so the second entity may get the same two blocks the other way
        // round.
        const std::set handles{frame.Get<Weapon>(entity).AlreadyHit.Handle,
                               frame.Get<Health>(entity).DamageToAbsorb.Handle};
        frame.Destroy(entity);
        return handles;
    };

    const std::set first = handlesOfANewEntity();
    EXPECT_FALSE(first.contains(0));
    EXPECT_EQ(handlesOfANewEntity(), first) << "the same blocks serve again";
}

TEST(Prototypes, ReferencesBecomeEntitiesAndTheAddedRulesHaveTheLastWord) {
    TestMatch match{TestLevel{R"(
        {"Name": "Fork", "PathPoint": {"AbyssRays": ["_1_Ray", "_3_Ray"],
                                       "NextPointGroups": [{"Points": ["Right", "Left"]}, {"Points": []}]}},
        {"Position": [10, 0, 0], "Rotation": [0, 90, 0], "Children": [{"Name": "Left", "Position": [0, 0, 2], "PathPoint": {}}]},
        {"Name": "Right", "PathPoint": {}, "RespawnPosition": {"position": [1, 2, 3], "rotation": [0, 90, 0]},
         "Hazard": {"AlreadyDamaged": [{"Entity": "Fork", "Timer": 2}], "DamageDealt": [{"Key": "Left", "Value": 0.5}]}})"}};
    const SimFrame& frame = match.Frame();
    const PathPoint& fork = frame.Get<PathPoint>(match.First<PathPoint>());
    const auto groups = frame.Resolve(fork.NextPointGroups);
    const EntityHandle right = frame.Resolve(groups[0].Points)[0];
    const EntityHandle left = frame.Resolve(groups[0].Points)[1];

    EXPECT_EQ(fork.AbyssRays, AbyssRays::_1_Ray | AbyssRays::_3_Ray);
    EXPECT_EQ(groups[1].Points.Handle, 0U);
    // The parent's quarter turn about Y takes the local (0, 0, 2) to (2, 0, 0), and its position
    // (10, 0, 0) makes that (12, 0, 0).
    EXPECT_TRUE(IsNear(frame.Get<SimTransform>(left).Position, {12, 0, 0}, 0.001));
    EXPECT_EQ(frame.Get<RespawnPosition>(right).position, (FixedVector3{1, 2, 3}));
    // The level asks for 90 degrees and lists an AlreadyDamaged entry, but neither survives, while
    // the position and DamageDealt keep the level's values.
    EXPECT_EQ(frame.Get<RespawnPosition>(right).rotation, FixedQuaternion::Identity());
    EXPECT_TRUE(frame.Resolve(frame.Get<Hazard>(right).AlreadyDamaged).IsEmpty());
    EXPECT_EQ(frame.Resolve(frame.Get<Hazard>(right).DamageDealt)[0].Key, left);
}

TEST(Prototypes, EachCopyOfARepeatedObjectFindsItsOwnRelatives) {
    TestMatch match{
        TestLevel{R"({"Repeat": [{"Count": 2, "Move": [0, 5, 0]}, {"Count": 2, "Turn": 90}], "Position": [0, 0, 3],
        "Children": [{"Name": "Hub", "Knockable": {}}, {"TransformFollower": {"Target": "Hub"}}]})"}};
    std::vector<FixedVector3> hubs;
    for (auto [entity, follower] : match.Frame().Each<TransformFollower>()) {
        hubs.push_back(match.Frame().Get<SimTransform>(follower.Target).Position);
    }

    ASSERT_THAT(hubs, SizeIs(4));
    // The last Repeat entry varies fastest: copy 0 is at (0, 0, 3), copy 1 is turned to (3, 0, 0)
    // and copy 2 is raised to (0, 5, 3). If the name Hub always meant the first copy, all four
    // would read (0, 0, 3).
    EXPECT_TRUE(IsNear(hubs[1], {3, 0, 0}, 0.001));
    EXPECT_TRUE(IsNear(hubs[2], {0, 5, 3}, 0.001));
}

}  // namespace
}  // namespace romp

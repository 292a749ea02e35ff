/*
 * Follows a match from connecting through readiness, start, play and leaving, as its players see
 * it. A TestPlayer collects commands, data and steering in chained calls, and Wait() then runs the
 * ticks in which the rules answer them. Refusals are judged by what stays unchanged and, in
 * several tests, by the number of captured warnings. The course tests share one level with
 * checkpoints, a finish and two deadly sides.
 */
#include <gmock/gmock.h>

#include "platform/sim/physics/sim_collider.h"
#include "simulation/model/runtime_player.h"
#include "simulation/system_setup.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_match.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

template <class Event>
std::vector<int> ValuesOf(const TestMatch& match) {
    std::vector<int> values;
    for (const Event& event : match.Events<Event>()) values.push_back(event.CurrentValue);
    return values;
}

TEST(Schedule, EachModeSwitchesOffTheSystemsOfTheOthers) {
    ASSERT_THAT(SystemSetup::CreateSystems(), SizeIs(48));
    // The numbers are places in the order of the systems, so inserting or moving one shifts them;
    // the size check above catches a changed count first. 32 and 46 are off in all four modes,
    // Soccer keeps 31 and 42, and FallingFloor keeps 16, 30, 45 and 47.
    const std::pair<std::string, std::vector<int>> modes[] = {
        {"Kelto", {16, 30, 31, 32, 42, 45, 46, 47}},
        {"Vostrel", {16, 30, 31, 32, 42, 45, 46, 47}},
        {"Soccer", {16, 30, 32, 45, 46, 47}},
        {"FallingFloor", {31, 32, 42, 46}},
    };
    for (const auto& [mode, expected] : modes) {
        // A coins component needs a spawn area to load, hence the empty one. The level text stops
        // inside a string, which the mode and a closing quote complete.
        TestMatch match{
            FlatGround(R"({"CoinsSpawnComponent": {"Config": {"InitialNumber": 0, "EntityPrototype": {}}}})",
                       R"("CoinsSpawnAreasData": {"SpawnAreas": [{}]}, "GameMode": ")" + mode + '"')};
        std::vector<int> disabled;
        for (int place = 0; place < 48; ++place) {
            if (!match.Frame().IsSystemEnabled(place)) disabled.push_back(place);
        }
        EXPECT_EQ(disabled, expected) << mode;
    }
}

TEST(GameController, WaitsForEveryoneCountsDownRunsAndEnds) {
    TestMatch match{FlatGround("", R"("WaitAllPlayersReady": true, "GameDuration": 3)")};
    TestPlayer first = match.Connect();
    TestPlayer second = match.Connect();

    first.Send(CommandPlayerIsReady{first.Slot()}).Send(CommandPlayerIsReady{second.Slot()}).Wait(30);
    EXPECT_EQ(MatchState(match.Frame()), GameState::Start) << "nobody is ready on another's behalf";

    second.Send(CommandPlayerIsReady{second.Slot()}).Wait(1);
    EXPECT_EQ(MatchState(match.Frame()), GameState::Starting);
    // 3 seconds are 180 ticks. The timer has shown 0 by now, but the state follows a tick later.
    match.Run(181);
    EXPECT_THAT(ValuesOf<EventOnStartingTimerTick>(match), ElementsAre(3, 2, 1, 0));
    EXPECT_EQ(MatchState(match.Frame()), GameState::Starting);
    match.Run(1);
    EXPECT_EQ(MatchState(match.Frame()), GameState::Running);

    // 400 ticks go well past the duration of 3 seconds, so a match that ended repeatedly would be
    // counted more than once.
    match.Run(400);
    EXPECT_THAT(ValuesOf<EventOnGameTimerTick>(match), ElementsAre(2, 1, 0));
    EXPECT_EQ(MatchState(match.Frame()), GameState::Ended);
    EXPECT_EQ(match.Count<EventOnGameEnded>(), 1);
}

TEST(GameController, APlayerWhoLeavesNoLongerHoldsUpTheStart) {
    TestMatch match{FlatGround("", R"("WaitAllPlayersReady": true)")};
    TestPlayer ready = match.Connect();
    TestPlayer leaver = match.Connect();
    ready.Send(CommandPlayerIsReady{ready.Slot()}).Wait(5);

    // With the unready player gone, everyone present is ready, and one tick is enough to notice.
    leaver.SetPresent(false).Wait(1);

    EXPECT_EQ(MatchState(match.Frame()), GameState::Starting);
}

TEST(GameController, WaitsFifteenSecondsForThoseWhoAreNotReadyWhoThenPlayLikeLatecomers) {
    TestMatch match{FlatGround("", R"("WaitAllPlayersReady": true)")};
    TestPlayer ready = match.Join();
    TestPlayer late = match.Join();
    // Rounded up, because the fixed-point tick length need not divide 15 seconds evenly. The state
    // must hold for exactly this many ticks and change on the next.
    const int fifteenSeconds = CeilToInt(Fixed{15} / match.Frame().DeltaTime());

    ready.Send(CommandPlayerIsReady{ready.Slot()}).Wait(fifteenSeconds);
    EXPECT_EQ(MatchState(match.Frame()), GameState::Start);
    match.Run(1);
    EXPECT_EQ(MatchState(match.Frame()), GameState::Starting);

    ASSERT_TRUE(match.RunUntil([&] { return MatchState(match.Frame()) == GameState::Running; }));
    const Fixed start = late.Position().Z;
    late.Send(CommandPlayerIsReady{late.Slot()}).Steer({0, 1}).Wait(30);
    EXPECT_GT(late.Position().Z, start + 1);
    EXPECT_EQ(MatchState(match.Frame()), GameState::Running);
}

TEST(GameController, TheWaitBeginsAgainWhenEveryoneReadyHasLeft) {
    TestMatch match{FlatGround("", R"("WaitAllPlayersReady": true)")};
    TestPlayer leaver = match.Join();
    TestPlayer slow = match.Join();
    const int fifteenSeconds = CeilToInt(Fixed{15} / match.Frame().DeltaTime());

    leaver.Send(CommandPlayerIsReady{leaver.Slot()}).Wait(1);
    leaver.SetPresent(false);
    // The ready player set the wait going and then left. Had it run on, the match would have left
    // Start about a second before this ends.
    match.Run(fifteenSeconds + 60);
    EXPECT_EQ(MatchState(match.Frame()), GameState::Start);

    slow.Send(CommandPlayerIsReady{slow.Slot()}).Wait(1);
    ASSERT_TRUE(match.RunUntil([&] { return MatchState(match.Frame()) == GameState::Running; }));
}

TEST(GameController, WithoutAWaitOrADurationItRunsAtOnceAndForEver) {
    TestMatch match{FlatGround()};
    match.Connect().Wait(200);

    EXPECT_EQ(MatchState(match.Frame()), GameState::Running);
    EXPECT_EQ(match.Count<EventOnStartingTimerTick>(), 0);
    // With no duration the timer counts from 0 into negative values, three whole seconds in 200
    // ticks, and nothing ends the match.
    EXPECT_THAT(ValuesOf<EventOnGameTimerTick>(match), ElementsAre(-1, -2, -3));
}

TEST(Spawning, PlayersStartInARowAtTheFirstSpawnPoint) {
    TestMatch match{FlatGround(R"({"Position": [10, 0, 5], "SpawnPoint": {}}, {"SpawnPoint": {}})")};
    const std::vector<TestPlayer> players = match.Start(3);

    // Third in the row: 10 plus two steps of 1 along X. Being placed there does not count as a
    // change of respawn position, so no such event is raised.
    EXPECT_TRUE(IsNear(players[2].Position(), {12, 0, 5}, 0.01));
    EXPECT_EQ(players[2].Get<RespawnPosition>().position, (FixedVector3{12, 0, 5}));
    EXPECT_EQ(players[2].Get<NickNameHolder>().NickName.ToUtf8(), "Tester");
    EXPECT_EQ(match.Count<EventLocalPlayerDataSet>(), 3);
    EXPECT_EQ(match.Count<EventRespawnPositionChanged>(), 0);
}

TEST(Spawning, NeedsThePlayersDataAndARealCharacter) {
    TestMatch match{FlatGround("", "", R"("EntityTemplate": {"Crate": {"PlayerID": {}}})")};
    TestPlayer player = match.Connect();
    const CommandSpawnPlayerCharacter spawn{player.Slot()};
    LogCapture log;

    player.Send(spawn).Wait(1);
    // The names stand for no asset, an asset of another class, a template with nothing but a
    // PlayerID, and a bot. Together with the spawn sent before any data, that makes five warnings.
    for (const char* name : {"Nothing", "Sprint", "Crate", "CourseBot"}) {
        player.SendData(*RuntimePlayer::ToByteArray({AssetRef<EntityTemplate>::FromName(name)})).Send(spawn).Wait(1);
    }

    EXPECT_THAT(log.Warnings, SizeIs(5));
    EXPECT_EQ(match.Frame().Each<>().Count(), 0);
}

TEST(Spawning, APlayerControlsOneCharacterAtATime) {
    TestMatch match{FlatGround()};
    TestPlayer player = match.Join();
    LogCapture log;

    player.Send(CommandSpawnPlayerCharacter{player.Slot()})
        .Send(CommandSpawnPlayerCharacterAtPoint{player.Slot()})
        .Wait(2);
    EXPECT_EQ(match.Frame().Each<PlayerID>().Count(), 1);
    EXPECT_THAT(log.Warnings, SizeIs(2));

    ASSERT_FALSE(player.SetPresent(false).Wait(15).Character());
    EXPECT_TRUE(match.Spawn(player.SetPresent(true)).Character());
}

const TestLevel Course = FlatGround(R"(
    {"Position": [0, 0, 3], "StaticCollider": {"Shape": {"Box": [9, 4, 1]}, "Tag": "RespawnPoint", "IsTrigger": true}},
    {"Position": [0, 0, 6], "StaticCollider": {"Shape": {"Box": [9, 4, 1]}, "Tag": "RespawnPoint", "IsTrigger": true}},
    {"Position": [0, 0, 9], "StaticCollider": {"Shape": {"Box": [9, 4, 1]}, "Tag": "Finish", "IsTrigger": true}},
    {"Position": [4, 0, 6], "StaticCollider": {"Shape": {"Box": [1, 4, 9]}, "Tag": "Lava", "IsTrigger": true}},
    {"Position": [-4, 0, 6], "SimCollider": {"Shape": {"Box": [1, 4, 9]}, "UserTag": 1}})");

TEST(Course, CheckpointsCountOnceAndTheFinishStopsTheRunner) {
    TestMatch match{Course};
    TestPlayer player = match.Join().Steer({0, 1}).Wait(75).Steer({0, -1}).Wait(50);
    // Touching the checkpoints at 3, 6 and 3 again gives three changes but two new visits. The
    // latest one touched counts, even if it lies further back.
    EXPECT_EQ(match.Count<EventRespawnPositionChanged>(), 3);
    EXPECT_EQ(match.Count<EventOnVisitNewRespawnPoint>(), 2);
    EXPECT_EQ(player.Get<RespawnPosition>().position.Z, 3);

    player.Steer({0, 1}).Wait(300);
    EXPECT_EQ(match.Count<EventOnEntityFinished>(), 1);
    // At a running speed of 5 units a second, 300 ticks would otherwise cover 25 units.
    EXPECT_LT(player.Position().Z, 10);

    player.Steer({}).Send(CommandRespawnEntity{player.Character()}).Wait(1);
    EXPECT_FALSE(match.Frame().Has<Finished>(player.Character()));
}

TEST(Course, TheDeadLieStillUntilTheirOwnPlayerAsksForARespawn) {
    // Side 1 runs into the lava and side -1 into the SimCollider, so both kinds of death are
    // covered.
    for (const Fixed side : {1, -1}) {
        TestMatch match{Course};
        TestPlayer player = match.Join().Teleport({0, 0, 3});
        TestPlayer other = match.Join();
        const FixedVector3 grave = player.Steer({side, 0}).Wait(60).Position();
        ASSERT_EQ(match.Count<EventOnEntityDeath>(), 1);
        EXPECT_FALSE(player.Get<SimCollider>().Enabled);

        // These come from another player, so neither may take effect. Had the second been
        // accepted, the later respawn would land at (9, 9, 9) instead of the checkpoint.
        other.Send(CommandRespawnEntity{player.Character()})
            .Send(CommandSetNewRespawnPosition{player.Character(), {9, 9, 9}})
            .Wait(10);
        EXPECT_EQ(player.Position(), grave);

        player.Send(CommandRespawnEntity{player.Character()}).Wait(1);
        EXPECT_EQ(player.Position(), (FixedVector3{0, 0, 3}));
        EXPECT_TRUE(player.Get<SimCollider>().Enabled && !player.Get<DeathState>().IsDead);
        EXPECT_EQ(match.Count<EventOnRespawnEntity>(), 1);
    }
}

TEST(Course, ARunResumesAtACheckpointAndCanSkipToTheNext) {
    TestMatch match{Course};
    TestPlayer player = match.Connect();
    // The visited list names the first checkpoint twice; the final count of 2 shows that it is
    // stored once, beside the one at z 6.
    player.SendData(*RuntimePlayer::ToByteArray({AssetRef<EntityTemplate>::FromName("PlayerCharacter")}))
        .Send(CommandSpawnPlayerCharacterAtPoint{
            player.Slot(), {0, 0, 3}, FixedQuaternion::Identity(), {{0, 0, 3}, {0, 0, 3}}})
        .Wait(20);
    EXPECT_EQ(match.Count<EventRespawnPositionChanged>(), 0);

    // This is in the lava, and z 4.5 lies clear of both checkpoints, so dying here touches
    // neither.
    player.Teleport({4, 0, 4.5_fx}).Wait(1);
    player.Send(CommandSetNewRespawnPosition{player.Character(), {0, 0, 6}})
        .Send(CommandRespawnEntity{player.Character()})
        .Wait(20);

    EXPECT_TRUE(IsNear(player.Position(), {0, 0, 6}, 0.01));
    EXPECT_EQ(match.Count<EventOnVisitNewRespawnPoint>(), 1);
    EXPECT_EQ(match.Frame().Resolve(player.Get<VisitedRespawnPointsStorage>().visitedRespawns).Count(), 2);
}

TEST(Course, NobodyStartsOrRespawnsAnywhereButAtTheLevelsCheckpoints) {
    const FixedVector3 first{0, 0, 3}, finish{0, 0, 9};
    // The finish is no checkpoint, whether alone or after a valid one, and three entries are more
    // than the course's two checkpoints.
    const std::vector<FixedVector3> refused[] = {{finish}, {first, finish}, {first, first, first}};
    TestMatch match{Course};
    TestPlayer player = match.Connect();
    player.SendData(*RuntimePlayer::ToByteArray({AssetRef<EntityTemplate>::FromName("PlayerCharacter")}));
    LogCapture log;

    player.Send(CommandSpawnPlayerCharacterAtPoint{player.Slot(), finish}).Wait(1);
    for (const std::vector<FixedVector3>& visited : refused) {
        player.Send(CommandSpawnPlayerCharacterAtPoint{player.Slot(), first, {}, visited}).Wait(1);
    }
    EXPECT_EQ(match.Frame().Each<PlayerID>().Count(), 0);

    player.Send(CommandSpawnPlayerCharacterAtPoint{player.Slot(), first, {}, {first}}).Wait(1);
    ASSERT_TRUE(player.Character());
    player.Send(CommandSetNewRespawnPosition{player.Character(), finish})
        .Send(CommandRespawnEntity{player.Character()})
        .Wait(35);

    EXPECT_EQ(player.Get<RespawnPosition>().position, first);
    EXPECT_EQ(match.Count<EventOnEntityFinished>(), 0);
    EXPECT_EQ(match.Count<EventRespawnPositionChanged>(), 0);
    // One for spawning at the finish, three for the lists and one for moving the respawn position
    // to the finish.
    EXPECT_THAT(log.Warnings, SizeIs(5));
}

TEST(Disconnecting, ACharacterIsRemovedOnTheFifteenthTickWithoutItsPlayer) {
    TestMatch match{FlatGround()};
    TestPlayer player = match.Join();

    // Returning for a single tick starts the count anew; otherwise the two absences of 14 ticks
    // would add up to 28 and the character would be gone.
    player.SetPresent(false).Wait(14).SetPresent(true).Wait(1).SetPresent(false).Wait(14);
    EXPECT_TRUE(player.Character());
    EXPECT_FALSE(player.Wait(1).Character());
}

TEST(Skins, APlayerChangesItsOwnSkinIfTheRecordStillFits) {
    TestMatch match{FlatGround()};
    TestPlayer player = match.Join();
    TestPlayer other = match.Join();

    player.Send(CommandChangeSkin{player.Slot(), "hat"}).Wait(1);
    other.Send(CommandChangeSkin{player.Slot(), "clown"}).Wait(1);
    // Too long for the player's record, so the skin stays as it was and no second event is raised.
    player.Send(CommandChangeSkin{player.Slot(), std::string(8180, 'x')}).Wait(1);

    EXPECT_EQ(match.Frame().GetPlayerData<RuntimePlayer>(player.Slot())->BodyId, "hat");
    EXPECT_EQ(match.Count<EventOnChangeSkin>(), 1);
}

}  // namespace
}  // namespace romp

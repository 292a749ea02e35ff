/*
 * Plays Soccer and FallingFloor matches in small levels and checks how they score, end and hand
 * out pickups. The helpers splice JSON text into a TestLevel, which a TestMatch then runs while
 * its players steer, teleport or send commands. Wait and Run advance the match at 60 ticks a
 * second, so the tick counts are chosen around the durations in the JSON. Events pile up over the
 * whole match, so a later Count includes what earlier steps raised.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/sim/physics/sim_body.h"
#include "simulation/model/level_components.h"
#include "simulation/model/runtime_player.h"
#include "simulation/model/singleton_components.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_match.h"

namespace romp {
namespace {

using testing::Each;
using testing::SizeIs;

std::string Grid(std::string_view team, int z) {
    // Doubled braces are how fmt writes a literal one. The two single pairs take z and then team,
    // the reverse of the parameter order.
    return fmt::format(
        R"({{"Position": [0, 0, {}], "TeamSpawnGrid": {{"Team": "{}", "SpawnPoints": ["A", "B"]}}, "Children": [
        {{"Name": "A", "GridSpawnPoint": {{}}}}, {{"Name": "B", "Position": [4, 0, 0], "GridSpawnPoint": {{}}}}]}})",
        z, team);
}

// Everything lies along Z: blue starts at -4, the ball is at 0, red's goal trigger at 8 and the
// trigger that destroys the ball at 11. Running ahead from blue's first point thus pushes the ball
// through the goal before it is removed.
TestLevel Pitch() {
    return FlatGround(Grid("BlueTeam", -4) + "," + Grid("RedTeam", 40) + R"(,
        {"Position": [0, 1, 0], "SimCollider": {"Shape": {"Sphere": 1}}, "SimBody": {}, "SoccerBall": {"PointsCount": 2},
         "ForceReceiver": {"ForceLimit": 2}, "CollideEffector": {}, "DestroyableOnTrigger": {}},
        {"Position": [0, 1, 8], "SimCollider": {"Shape": {"Box": [4, 4, 1]}, "IsTrigger": true}, "SoccerGoal": {"Team": "RedTeam"}},
        {"Position": [0, 1, 11], "SimCollider": {"Shape": {"Box": [4, 4, 1]}, "IsTrigger": true}, "DestroyerOnTrigger": {}})",
                      R"("GameMode": "Soccer", "GameDuration": 6)");
}

TEST(Soccer, PlayersAlternateTeamsAndShareTheFirstPointOfAFullGrid) {
    TestMatch match{Pitch()};
    std::vector<std::pair<Team, FixedVector3>> starts;
    for (const TestPlayer& player : match.Start(5))
        starts.emplace_back(player.Get<TeamMarker>().Team, player.Get<RespawnPosition>().position);

    // A grid has two points, B being 4 along X from A, so the third blue player gets A again.
    const decltype(starts) expected{{Team::BlueTeam, {0, 0, -4}},
                                    {Team::RedTeam, {0, 0, 40}},
                                    {Team::BlueTeam, {4, 0, -4}},
                                    {Team::RedTeam, {4, 0, 40}},
                                    {Team::BlueTeam, {0, 0, -4}}};
    EXPECT_EQ(starts, expected);
}

TEST(Soccer, RunningTheBallIntoTheGoalScoresOnceAndWinsTheMatch) {
    TestMatch match{Pitch()};
    std::vector<TestPlayer> players = match.Start(2);

    // 400 ticks are about 6.7 seconds, just past the GameDuration of 6, so the result is decided
    // as well.
    players[0].Steer({0, 1}).Wait(400);

    const auto goals = match.Events<EventOnSoccerBallGoal>();
    ASSERT_THAT(goals, SizeIs(1));
    // GoalTeam is the side whose goal was hit; the ball's two points go to the other side.
    EXPECT_EQ(std::tuple(goals[0].GoalTeam, goals[0].BlueTeamPoints, goals[0].RedTeamPoints),
              std::tuple(Team::RedTeam, 2U, 0U));
    EXPECT_FALSE(match.First<SoccerBall>());
    EXPECT_GE(match.Count<EventCollideEffect>(), 1);
    EXPECT_EQ(match.Events<EventOnGameWin>().at(0).Player, players[0].Slot());
    EXPECT_EQ(match.Events<EventOnGameLoose>().at(0).Player, players[1].Slot());
}

TEST(Soccer, ADrawIsALossForEveryone) {
    TestMatch match{Pitch()};
    match.Start(2).front().Wait(400);

    EXPECT_EQ(match.Count<EventOnGameWin>(), 0);
    EXPECT_EQ(match.Count<EventOnGameLoose>(), 2);
}

TEST(Soccer, NobodyChoosesWhereToAppear) {
    TestMatch match{Pitch()};
    TestPlayer player = match.Connect();
    const FixedVector3 goalMouth{0, 0, 6};

    player.SendData(*RuntimePlayer::ToByteArray({AssetRef<EntityTemplate>::FromName("PlayerCharacter")}))
        .Send(CommandSpawnPlayerCharacterAtPoint{player.Slot(), goalMouth})
        .Wait(1);
    EXPECT_FALSE(player.Character());

    match.Spawn(player);
    // The respawn still lands on the grid's first point, so the position sent just before it had
    // no effect.
    player.Send(CommandSetNewRespawnPosition{player.Character(), goalMouth})
        .Send(CommandRespawnEntity{player.Character()})
        .Wait(2);
    EXPECT_EQ(player.Position(), (FixedVector3{0, 0, -4}));
}

/// A tile under the first start point, solid ground under the second, and lava below.
TestLevel Floor(const std::string& tile) {
    // The tile covers X from -1.5 to 1.5 and the solid block 2.5 to 5.5, so the first player
    // starts on the tile and the second on lasting ground. The asset name T must match the key in
    // the tile configuration.
    return {Grid("None", 0) + R"(,
        {"Position": [4, -0.5, 0], "StaticCollider": {"Shape": {"Box": [3, 1, 3]}}},
        {"Position": [0, -0.5, 0], "StaticCollider": {"Shape": {"Box": [3, 1, 3]}, "Tag": "FallingFloorCollider", "Asset": "T"}},
        {"Position": [0, -6, 0], "StaticCollider": {"Shape": {"Box": [30, 1, 30]}, "Tag": "Lava", "IsTrigger": true}})",
            R"("GameMode": "FallingFloor")", R"("FallingFloorTileConfig": {"T": )" + tile + "}"};
}

TEST(FallingFloor, ATileWearsOutUnderfootAndTheLastOneStandingWins) {
    TestMatch match{Floor(R"({"MaxSteps": 3, "DamageDuration": 1, "DestroyDuration": 0.5})")};
    const std::vector<TestPlayer> players = match.Start(2);

    // Two steps of DamageDuration, 60 ticks each, bring the third step and the start of the
    // destruction near tick 120. That takes another 30 ticks, so tick 130 falls before its end.
    match.Run(130);
    ASSERT_EQ(match.Count<EventOnFallingFloorTileStartDamaging>(), 2);
    EXPECT_EQ(match.Events<EventOnFallingFloorTileDamage>().at(1).StepCount, 2);
    const auto last = match.Events<EventOnFallingFloorTileStartDestroying>().at(0);
    // The index 1 matches the tile's place among the static colliders of Floor, after the solid
    // block and before the lava.
    EXPECT_EQ(std::tuple(last.triggerIndex, last.StepCount, last.SteppedEntityRef),
              std::tuple(1, 3, players[0].Character()));
    EXPECT_EQ(match.Count<EventOnFallingFloorTileDestroy>(), 0);

    match.Run(90);
    EXPECT_EQ(match.Count<EventOnFallingFloorTileDestroy>(), 1);
    EXPECT_EQ(match.Events<EventOnGameLoose>().at(0).Player, players[0].Slot());
    EXPECT_EQ(match.Events<EventOnGameWin>().at(0).Player, players[1].Slot());
    EXPECT_EQ(MatchState(match.Frame()), GameState::Ended);
    EXPECT_EQ(match.Count<EventOnGameEnded>(), 0);
}

TEST(FallingFloor, TheFallenStayOutAndALeaverHandsTheWinToTheLastOneStanding) {
    TestMatch match{Floor(R"({"MaxSteps": 9, "DamageDuration": 9})")};
    std::vector<TestPlayer> players = match.Start(3);

    // The teleport puts the first player inside the lava. Two others are left, so the match must
    // go on, and the respawn must not revive the dead.
    players[0].Teleport({0, -6, 0}).Wait(2).Send(CommandRespawnEntity{players[0].Character()}).Wait(2);
    EXPECT_TRUE(players[0].Get<DeathState>().IsDead);
    EXPECT_EQ(MatchState(match.Frame()), GameState::Running);

    players[2].SetPresent(false).Wait(20);
    ASSERT_EQ(match.Count<EventOnGameWin>(), 1);
    EXPECT_EQ(match.Events<EventOnGameWin>()[0].Player, players[1].Slot());
    EXPECT_EQ(MatchState(match.Frame()), GameState::Ended);
}

TEST(FallingFloor, TwoOnATileCountAsOneStep) {
    TestMatch match{Floor(R"({"MaxSteps": 3, "DamageDuration": 1})")};
    match.Start(2).back().Teleport({1, 0, 0}).Wait(30);

    EXPECT_EQ(match.Frame().TrySingleton<FallingFloorTileStates>()->StepCount[0], 1);
}

// `objects` goes in front of the spawner, so it must end with a comma unless it is empty.
// `numbers` lands inside the Config object as bare key and value pairs, without a trailing comma.
TestLevel CoinField(std::string_view mode, const std::string& numbers, std::string_view area,
                    const std::string& objects = "") {
    return FlatGround(
        objects + R"({"CoinsSpawnComponent": {"Config": {"CoinsAmount": 5, "SpawnInterval": 1, )" + numbers +
            R"(, "EntityPrototype": {"SimCollider": {"Shape": {"Sphere": 1}, "IsTrigger": true}}}}})",
        fmt::format(R"("GameMode": "{}", "CoinsSpawnAreasData": {{"SpawnAreas": [{{"Position": {}}}]}})", mode, area));
}

TEST(Pickups, CoinsAreToppedUpToTheMaximumAndEachIsTakenOnce) {
    TestMatch match{CoinField("Soccer", R"("InitialNumber": 1, "MaxNumber": 3)", "[20, 1, 0]")};
    std::vector<TestPlayer> players = match.Start(2);
    EXPECT_EQ(match.Frame().Each<CoinComponent>().Count(), 1);
    match.Run(400);
    EXPECT_EQ(match.Frame().Each<CoinComponent>().Count(), 3);

    // Both players reach the coins in the same tick. Three events instead of six show that a coin
    // goes to one of them only.
    players[0].Teleport({19.5_fx, 0, 0});
    players[1].Teleport({20.5_fx, 0, 0}).Wait(1);

    EXPECT_THAT(match.Events<EventOnCoinsPickUp>(),
                testing::AllOf(SizeIs(3), Each(testing::Field(&EventOnCoinsPickUp::amount, 5))));
    EXPECT_EQ(match.Frame().TrySingleton<CoinsSpawnComponent>()->CurrentNumber, 0);
}

TEST(Pickups, ASpawnerOverAHoleGivesUpAndItsCountsStopAtZero) {
    // Must exist before the match, because the initial coins are already tried while the match is
    // constructed.
    LogCapture log;
    TestMatch match{CoinField("Soccer", R"("InitialNumber": 3, "MaxNumber": 2)", "[500, 1, 0]",
                              R"({"CoinComponent": {}, "SimCollider": {"Shape": {"Sphere": 1}, "IsTrigger": true}},)")};
    match.Join().Wait(400);

    const auto* spawner = match.Frame().TrySingleton<CoinsSpawnComponent>();
    // Five warnings equal the three initial coins plus the two of MaxNumber. At one try a second,
    // 400 ticks would have room for a sixth.
    EXPECT_THAT(log.Warnings, testing::AllOf(SizeIs(5), Each("Coin spawn attempts exceeded")));
    // The one pickup is the coin written into the level, which the spawner did not make. Counting
    // it down from 0 would wrap a uint16_t to 65535.
    EXPECT_EQ(match.Count<EventOnCoinsPickUp>(), 1);
    EXPECT_EQ(std::pair(spawner->CurrentNumber, spawner->MaxNumber), (std::pair<uint16_t, uint16_t>{0, 0}));
}

TEST(Pickups, OnlyTheFallingFloorLooksForGroundThroughATrigger) {
    for (const auto& [mode, coins] : {std::pair{"Soccer", 0}, {"FallingFloor", 1}}) {
        // The trigger box fills the heights from 1.5 to 2.5, between the spawn area at 4 and the
        // ground.
        TestMatch match{CoinField(
            mode, R"("InitialNumber": 1)", "[0, 4, 0]",
            R"({"Position": [0, 2, 0], "StaticCollider": {"Shape": {"Box": [2, 1, 2]}, "IsTrigger": true}},)")};
        EXPECT_EQ(match.Frame().Each<CoinComponent>().Count(), coins) << mode;
    }
}

TEST(Pickups, StaminaIsAddedUpToTheMaximum) {
    TestMatch match{FlatGround(R"({"StaminaSpawnComponent": {"Config": {"InitialNumber": 1, "StaminaAmount": 0.5,
                                   "EntityPrototype": {"SimCollider": {"Shape": {"Sphere": 1}, "IsTrigger": true}}}}})",
                               R"("StaminaSpawnAreasData": {"SpawnAreas": [{"Position": [9, 1, 0]}]})")};
    // Holding Sprint while standing neither spends stamina nor lets it refill, so the rise comes
    // from the pickup: 0.8 + 0.5 is cut to 1.
    TestPlayer player = match.Join().Hold(InputButtons::Sprint);
    player.Get<SprintController>().Stamina = 0.8_fx;

    player.Teleport({9, 0, 0}).Wait(2);

    EXPECT_EQ(player.Get<SprintController>().Stamina, 1);
    EXPECT_EQ(match.Count<EventOnStaminaPickUp>(), 1);
    EXPECT_FALSE(match.First<StaminaComponent>());
}

}  // namespace
}  // namespace romp

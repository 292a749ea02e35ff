/*
 * Builds three small levels as JSON text and lays them over the shipped assets. Each level
 * function returns a TestLevel with its objects, rules and assets; MakeAssets adds the bot
 * settings common to all three and files each result under its name from ModeLevels. The first
 * call to AssetsWithModeLevels does the work, and later calls share the result.
 */
#include "tests/support/mode_levels.h"

#include <fmt/core.h>

#include "tests/support/test_match.h"

namespace romp {
namespace {

// The names tie the grid to its points: for RedTeam and 3 they are RedTeamA3, RedTeamB3 and
// RedTeamC3, at x -3, 0 and 3. Team and z together must differ between the grids of one level.
// Doubled braces come out of fmt as single ones.
std::string Grid(std::string_view team, int z) {
    return fmt::format(R"({{"TeamSpawnGrid": {{"Team": "{0}", "SpawnPoints": ["{0}A{1}", "{0}B{1}", "{0}C{1}"]}}}},
        {{"Name": "{0}A{1}", "Position": [-3, 0.1, {1}], "GridSpawnPoint": {{}}}},
        {{"Name": "{0}B{1}", "Position": [0, 0.1, {1}], "GridSpawnPoint": {{}}}},
        {{"Name": "{0}C{1}", "Position": [3, 0.1, {1}], "GridSpawnPoint": {{}}}})",
                       team, z);
}

TestLevel Course() {
    return FlatGround(
        R"({"Position": [-3, 0.1, -3], "SpawnPoint": {}},
        {"Position": [5, 0, 5], "StaticCollider": {"Shape": {"Box": [3, 1, 3]}, "Tag": "Lava", "IsTrigger": true}},
        {"Position": [-5, 0, 5], "StaticCollider": {"Shape": {"Box": [3, 1, 3]}, "Tag": "RespawnPoint", "IsTrigger": true}},
        {"Position": [0, 0.2, 2], "SimCollider": {"Shape": {"Box": [4, 0.4, 4]}}, "Platform": {"Config": "Slide"}})",
        R"("GameMode": "Kelto")",
        R"("PlatformConfig": {"Slide": {"MovementAmplitude": 3, "MovementAxis": ["X"], "XMovementCurve": [[0, 0], [2, 1]]}})");
}

TestLevel Pitch() {
    return FlatGround(
        Grid("BlueTeam", -3) + "," + Grid("RedTeam", 3) + R"(,
        {"Position": [0, 2, -11], "SimCollider": {"Shape": {"Box": [60, 4, 8]}, "IsTrigger": true}, "SoccerGoal": {"Team": "BlueTeam"}},
        {"Position": [0, 2, 11], "SimCollider": {"Shape": {"Box": [60, 4, 8]}, "IsTrigger": true}, "SoccerGoal": {"Team": "RedTeam"}},
        {"Name": "Spot", "Position": [0, 3, 0], "SpawnPoint": {}},
        {"EntitySpawnerByPoints": {"Prefab": "TestBall", "MaxSpawnAmount": 4, "SpawnIntervalMin": 1, "SpawnIntervalMax": 2, "SpawnPointsRefs": ["Spot"]}})",
        R"("GameMode": "Soccer")",
        R"("EntityTemplate": {"TestBall": {"SimCollider": {"Shape": {"Sphere": 1}}, "SimBody": {}, "ForceReceiver": {"ForceLimit": 10}, "SoccerBall": {"PointsCount": 1}}})");
}

TestLevel Floor() {
    std::string objects = Grid("None", 0) + R"(,
        {"Position": [0, -12, 0], "StaticCollider": {"Shape": {"Box": [200, 2, 200]}, "Tag": "Lava"}})";
    // Three floors of 10 by 10 tiles, 3 apart in height. Tile 137 is on the second: x = 7 * 2 - 9
    // = 5, y = -3.25, z = 3 * 2 - 9 = -3. The lowest floor, at -6.25, is still above the lava.
    for (int tile = 0; tile < 300; ++tile) {
        objects += fmt::format(R"(,{{"Position": [{}, -{}.25, {}], "StaticCollider":
            {{"Shape": {{"Box": [2, 0.5, 2]}}, "Tag": "FallingFloorCollider", "Asset": "TestTile"}}}})",
                               tile % 10 * 2 - 9, tile / 100 * 3, tile / 10 % 10 * 2 - 9);
    }
    return {objects, R"("GameMode": "FallingFloor")",
            R"("FallingFloorTileConfig": {"TestTile": {"MaxSteps": 2, "DamageDuration": 1, "DestroyDuration": 1}})"};
}

MemoryAssetSource MakeAssets() {
    MemoryAssetSource assets{&ShippedAssets()};
    // The order must match ModeLevels, because the loop pairs level and name by index.
    std::array levels{Course(), Pitch(), Floor()};
    for (size_t index = 0; index < levels.size(); ++index) {
        TestLevel& level = levels[index];
        // Both additions begin with a comma because they continue the entries that each level
        // already has.
        level.Rules +=
            R"(, "HfsmRoot": "StandStill", "BlackboardInitializer": "NoKeys", "BotsSpawnData": {"MaxReplacedPlayers": 6})";
        level.Assets +=
            R"(, "HfsmRoot": {"StandStill": {"States": [{"Name": "Stand"}]}}, "BlackboardInitializer": {"NoKeys": {}})";
        assets.Add(fmt::format("levels/{}.json", ModeLevels[index]), level.AsSource().Read("levels/Test.json"));
    }
    return assets;
}

}  // namespace

const AssetSource& AssetsWithModeLevels() {
    static const MemoryAssetSource assets = MakeAssets();
    return assets;
}

}  // namespace romp

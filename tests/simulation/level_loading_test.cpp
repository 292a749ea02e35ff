/*
 * Loads levels from JSON and checks what the loader refuses, along with the path it names for the
 * offending value. The first test feeds small broken levels through ErrorOf, which loads the level
 * named Test and hands back the error text. The second loads a shipped level and looks its assets
 * up by handle, with the right class, a wrong class and a changed id.
 */
#include <gmock/gmock.h>

#include "platform/sim/assets/asset_database.h"
#include "simulation/model/character_configs.h"
#include "simulation/model/level_object_configs.h"
#include "tests/support/json_errors.h"
#include "tests/support/test_match.h"

namespace romp {
namespace {

std::string ErrorOf(const AssetSource& assets) {
    return JsonErrorOf([&] { LoadLevel(assets, AssetRef<SimMap>::FromName("Test")); });
}

// Completes a level with bots around the given states, so that these are what the loader objects
// to. The blackboard's one entry is Wait, which is why the misspelt Wiat is refused.
TestLevel WithGraph(const std::string& states) {
    return {R"({"BotsSpawner": {}})", R"("BotPrefab": "CourseBot", "BlackboardInitializer": {"Entries": {"Wait": 0}},
                                         "HfsmRoot": {"States": [)" +
                                          states + "]}"};
}

TEST(LevelLoading, ABadAssetIsRefusedWithItsFileAndValue) {
    const std::string tile =
        R"("StaticCollider": {"Shape": {"Box": [1, 1, 1]}, "Tag": "FallingFloorCollider", "Asset": "T"})";
    const std::string tileAsset = R"("FallingFloorTileConfig": {"T": {}})";
    // A level's parts are its objects, its UserAsset fields and its extra assets, in that order.
    // Some cases have to get past one check to reach another: 1025 tiles are too many, while 2
    // pass the count and fail on the descending [1, 0]. Platform.Config is tried with an unknown
    // name and with Sprint, which belongs to an asset of another class.
    const std::pair<TestLevel, std::string> cases[] = {
        {{R"({}, {"SoccerBall": {"PointsCount": "two"}})"}, "objects[1].SoccerBall.PointsCount: expected a number"},
        {{R"({"SoccerBall": {"Points": 1}})"}, "objects[0].SoccerBall.Points: unknown field"},
        {{R"({"SprintController": {"State": "Running"}})"}, "objects[0].SprintController.State: unknown field"},
        {{R"({"Socerball": {}})"}, "objects[0].Socerball: unknown component"},
        {{R"({"SoccerPoints": {}})"}, "objects[0].SoccerPoints: only the rules create this component"},
        {{R"({"Platform": {"Config": "SlowLfit"}})"},
         "objects[0].Platform.Config: no PlatformConfig named \"SlowLfit\""},
        {{R"({"Platform": {"Config": "Sprint"}})"}, "objects[0].Platform.Config: no PlatformConfig named \"Sprint\""},
        {{R"({"Platform": {}})"}, "objects[0].Platform: \"Config\" is missing"},
        {{R"({"TransformFollower": {"Target": "Gone"}})"},
         "objects[0].TransformFollower.Target: no entity named \"Gone\""},
        {{R"({"Name": "A", "TeamSpawnGrid": {"SpawnPoints": ["A"]}})"},
         "objects[0].TeamSpawnGrid: \"A\" has no GridSpawnPoint"},
        {{R"({"Repeat": [{"Count": 1025}], )" + tile + "}", "", tileAsset},
         "UserAsset: FallingFloorTilesIndexes: the level has 1025 tiles"},
        {{R"({"Repeat": [{"Count": 2}], )" + tile + "}", R"("FallingFloorTilesIndexes": [1, 0])", tileAsset},
         "UserAsset.FallingFloorTilesIndexes: must be ascending"},
        {{"{" + tile + "}", "", R"("ClipData": {"T": {}})"}, "objects[0].StaticCollider: a tile's Asset must be"},
        {{"", R"("BotsSpawnData": {"maxSpawnPointToSpawnBot": 2, "SpawnPoints": [{}]})"},
         "UserAsset.BotsSpawnData: maxSpawnPointToSpawnBot is 2, but there are 1"},
        {{R"({"CoinsSpawnComponent": {"Config": {"EntityPrototype": {}}}})"},
         "objects[0].CoinsSpawnComponent: needs a spawn area"},
        {{R"({"Repeat": [{"Count": 2}], "FallingFloorTileStates": {}})"},
         "objects[0].FallingFloorTileStates: a level may have only one"},
        {{"", "", R"("SprintConfig": {"Sprint": {}})"}, "Assets.SprintConfig.Sprint: another asset has the same name"},
        {{R"({"BotsSpawner": {}})"}, "UserAsset: HfsmRoot: the level's bots need a graph"},
        {WithGraph(R"({"Name": "A", "OnUpdate": ["IsDead"]})"),
         "UserAsset.HfsmRoot.States[0].OnUpdate[0]: no BotAction named \"IsDead\""},
        {WithGraph(R"({"Name": "A", "Transitions": [{"To": "B"}]})"),
         "UserAsset.HfsmRoot.States[0].Transitions[0].To: no state named \"B\""},
        {WithGraph(R"({"Name": "A", "OnEnter": [{"ResetTimer": {"TimerKey": "Wiat"}}]})"),
         "UserAsset.HfsmRoot.States[0].OnEnter[0].ResetTimer.TimerKey: the level's blackboard has no entry named "
         "\"Wiat\""},
        {WithGraph(R"({"Name": "A", "OnEnter": [{"ResetTimerWithAiParam": {"TimerKey": "Wait"}}]})"),
         "UserAsset.HfsmRoot.States[0].OnEnter[0]: the parameter DefaultValue is missing"},
    };
    for (const auto& [level, problem] : cases) {
        // Compares the start alone, so a case may leave out the end of a long message.
        EXPECT_THAT(ErrorOf(level.AsSource()), testing::StartsWith("assets/levels/Test.json: " + problem));
    }

    // Written out by hand because this level must lack a UserAsset. MatchesRegex has to match the
    // whole text, so .* covers what stands in between.
    MemoryAssetSource assets;
    assets.Add("levels/Test.json", R"({"objects": []})");
    EXPECT_THAT(ErrorOf(assets),
                testing::MatchesRegex("assets/levels/Test.json: .* does not contain a GameInitData Asset"));
}

TEST(LevelLoading, EveryAssetIsFoundByItsOwnHandleAndClassAlone) {
    const auto assets = LoadLevel(ShippedAssets(), AssetRef<SimMap>::FromName("L1_Meadow"));
    int platforms = 0;
    assets->ForEach<PlatformConfig>([&](AssetHandle handle, const PlatformConfig& config) {
        ++platforms;
        // Compares addresses, so Find must return the stored object itself. The same id asked for
        // as another class gives null.
        EXPECT_EQ(assets->Find(AssetRef<PlatformConfig>{handle}), &config);
        EXPECT_EQ(assets->Find(AssetRef<SprintConfig>{handle}), nullptr);
        // The same low bits, so the same place to start looking.
        EXPECT_EQ(assets->Find(AssetRef<PlatformConfig>{{handle.Id ^ uint64_t{1} << 63}}), nullptr);
    });
    // Without this, a level with no platforms would pass with the loop body never run.
    EXPECT_GT(platforms, 1);
    EXPECT_EQ(assets->Find(AssetRef<PlatformConfig>{}), nullptr);
}

}  // namespace
}  // namespace romp

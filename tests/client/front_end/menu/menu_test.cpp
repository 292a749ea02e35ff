/*
 * Tests the ways from the menu into a level: the Play button with its rules for newcomers, the
 * level lists of the modes, and the loader that opens a scene. Saves and settings files are put in
 * place before the launch that is to read them; then buttons are pressed, and the screen, the
 * selected level and the reported events are checked. Tests that loop over cases build a new game
 * for each, so that one case does not affect the next.
 */
#include <set>

#include "client/front_end/levels/level_save.h"
#include "client/front_end/levels/level_selection.h"
#include "client/front_end/loading/scene_loader.h"
#include "client/match/entry/connection_manager.h"
#include "tests/client/front_end/menu_game.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lists the shown cards from first to last. A card is named after its scene, which is also why
// paths such as "L1_Meadow/NewGameButton" find its buttons.
std::vector<std::string> Cards(MenuGame& game) {
    std::vector<std::string> scenes;
    for (const SceneObject* card : game.Screen.Shown("Levels/Content").Children()) scenes.push_back(card->Name);
    return scenes;
}

TEST(AutomaticPlay, OnlyTheFirstLaunchOpensTheTutorial) {
    int saidToPlay = 0;
    // Adds one for each line that matches exactly. It listens across both games, so the count
    // would reach 2 if the second launch opened the tutorial again.
    const Subscription logging = Log::OnMessage().Subscribe(
        [&](LogLevel, std::string_view line) { saidToPlay += line == "Playing the obstacle course"; });
    const TemporaryFolder data;
    {
        MenuGame game{{.Data = &data}};
        game.Launch();
        ASSERT_TRUE(game.Awaits("LoadingScreen"));
        EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty());
        ASSERT_TRUE(game.AwaitsScene("L0_Tutorial"));
        EXPECT_FALSE(Scenes().IsOpen(MenuScene));
        EXPECT_EQ(game.Reported("auto_tuturial_level_start"), 1);
        EXPECT_EQ(saidToPlay, 1);
    }
    MenuGame restarted{{.Data = &data}};
    restarted.Launch();
    restarted.RunFor(3);
    EXPECT_EQ(Scenes().ActiveSceneName(), MenuScene);
    EXPECT_EQ(saidToPlay, 1);
}

TEST(AutomaticPlay, WithoutTheAutomaticStartTheFirstPressOpensTheTutorial) {
    // The second text is not JSON: a configuration that cannot be read must leave the automatic
    // start off as well.
    for (const char* config : {R"({"tutorial_auto_start": false})", "a failed fetch"}) {
        SCOPED_TRACE(config);
        MenuGame game;
        game.Files.Add("settings/remote_config.json", config);
        game.Launch();
        game.RunFor(2);
        // Selects another level first, so that finding the tutorial selected below can only be due
        // to the press.
        LevelSelection::SelectedMapping() = LevelSelection::GetLevelAssetMappings().back();

        game.Screen.Press("PlayButton");
        ASSERT_TRUE(game.AwaitsScene("L0_Tutorial"));
        EXPECT_EQ(LevelSelection::SelectedSceneName(), "L0_Tutorial");
        EXPECT_FALSE(UIConnect::IsPlayerFirstLogin());
        EXPECT_EQ(game.Reported("auto_tuturial_level_click"), 1);
    }
}

TEST(AutomaticPlay, TheRemoteConfigurationChoosesTheFirstMatch) {
    for (const auto& [config, scene, screen] :
         {std::tuple{R"({"first_play": "parkour"})", "L1_Meadow", "LoadingScreen"},
          std::tuple{"{}", "L3_Stadium", "ConnectingScreen/BusyPanel"}}) {
        SCOPED_TRACE(config);
        MenuGame game;
        game.Files.Add("settings/remote_config.json", config);
        game.Launch();
        // Puts the tutorial behind the player, as the first press would open it otherwise.
        UIConnect::SetPlayerFirstLogin(false);
        game.RunFor(1);

        game.Screen.Press("PlayButton");
        EXPECT_TRUE(game.Screen.IsShown(screen));
        EXPECT_EQ(game.Reported("auto_football_level"), 1);
        // The event name ends in the scene, as in "auto_clickL3_Stadium", so this also checks
        // which level was chosen.
        EXPECT_EQ(game.Reported(std::string{"auto_click"} + scene), 1);
    }
}

TEST(AutomaticPlay, LaterPressesPickAmongTheOnlineLevels) {
    MenuGame game;
    game.LaunchToMenu();
    UIConnect::SetPlayerFirstLogin(false);
    // With both flags off, neither the tutorial nor the special first match applies, and the press
    // makes its ordinary pick.
    UIConnect::SetPlayerNoPlayFootball(false);

    std::set<std::string> picked;
    // If the three levels are equally likely, twenty presses miss one of them about once in 1100
    // runs, as 3 × (2/3)^20 is roughly 0.0009.
    for (int press = 0; press < 20; ++press) {
        game.PressAndSettle("PlayButton");
        picked.insert(LevelSelection::SelectedSceneName());
        game.PressAndSettle("CancelButton");
    }
    // A set is sorted, so the names are compared in alphabetical order and not in the order they
    // were picked.
    EXPECT_THAT(picked, ElementsAre("L3_Stadium", "L4_Crumble", "L5_Foundry"));
}

TEST(LevelList, EachModeListsItsLevelsAndTakesItsRoad) {
    struct Case {
        const char *Button, *Level, *NextScreen;
        std::size_t CardCount;
    };
    // The road depends on both the mode and the level. L1_Meadow goes to the loading screen from
    // the online list but to the connecting screen with friends, while L3_Stadium connects from
    // the online list too. Offline shows only three of the five cards.
    for (const Case& road : {Case{"OnlineButton", "L1_Meadow", "LoadingScreen", 5},
                             Case{"OnlineButton", "L3_Stadium", "ConnectingScreen/BusyPanel", 5},
                             Case{"FriendsButton", "L1_Meadow", "ConnectingScreen/BusyPanel", 5},
                             Case{"OfflineButton", "L1_Meadow", "LoadingScreen", 3}}) {
        SCOPED_TRACE(std::string{road.Button} + " " + road.Level);
        MenuGame game;
        game.LaunchToMenu();
        // Friends mode must not stay on from an earlier look.
        game.PressAndSettle("FriendsButton");
        EXPECT_FALSE(game.Screen.IsShown("QuickMatchButton"));
        game.Press(Key::Escape);

        game.PressAndSettle(road.Button);
        EXPECT_EQ(Cards(game).size(), road.CardCount);
        EXPECT_EQ(game.Screen.IsShown("QuickMatchButton"), std::string_view{road.Button} != "FriendsButton");
        game.Screen.Press(std::string{road.Level} + "/NewGameButton");
        EXPECT_TRUE(game.Screen.IsShown(road.NextScreen));
        EXPECT_EQ(LevelSelection::SelectedSceneName(), road.Level);
    }
}

TEST(LevelList, CardsShowTheSaveAndANewGameKeepsOnlyTheRecord) {
    // Continuing keeps the saved checkpoint 0, while a new game sets it back to -1; the record
    // survives both.
    for (const auto& [button, checkPoint] : {std::pair{"ContinueButton", 0}, std::pair{"NewGameButton", -1}}) {
        MenuGame game;
        // The last value is the record in seconds: 3725 = 1 × 3600 + 2 × 60 + 5 is shown as
        // 01:02:05, while the 59 below has no hours to show and gives 00:59.
        LevelSaver::Save("L1_Meadow", {0, 95, 3725});
        LevelSaver::Save("L2_Spire", {-1, 0, 59});
        // A save that cannot be parsed must not upset the menu; its card just shows no record.
        Preferences().SetString("L3_Stadium", "{broken");
        game.LaunchToMenu();
        EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty());
        game.PressAndSettle("OnlineButton");

        EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty());
        EXPECT_EQ(game.Screen.TextOf("L1_Meadow/Record"), "01:02:05");
        EXPECT_EQ(game.Screen.TextOf("L2_Spire/Record"), "00:59");
        EXPECT_FALSE(game.Screen.IsShown("L2_Spire/ContinueButton"));
        EXPECT_FALSE(game.Screen.IsShown("L3_Stadium/Record"));

        game.Screen.Press(std::string{"L1_Meadow/"} + button);
        EXPECT_EQ(LevelSaver::Load("L1_Meadow").CheckPoint, checkPoint);
        EXPECT_EQ(LevelSaver::Load("L1_Meadow").RecordTimeInSeconds, 3725);
    }
}

TEST(LevelList, MapsArePairedWithTheFirstLevelOfTheirNameInAnyCase) {
    MenuGame game;
    // The first entry for the meadow differs from its map only in case and must still be paired.
    // The second is a duplicate that is not available offline; if it won, the meadow would be
    // missing from the offline list. L9_NoMap has no map to pair with and gets no card.
    game.Files.Add("settings/levels.json", R"({"levels": [
        {"sceneName": "L5_Foundry", "levelName": "level.foundry", "isDevelop": true},
        {"sceneName": "l1_MEADOW", "levelName": "level.meadow"},
        {"sceneName": "L1_Meadow", "levelName": "level.meadow", "isAvailableOffline": false},
        {"sceneName": "L9_NoMap", "levelName": "level.spire"},
        {"sceneName": "L4_Crumble", "levelName": "level.crumble"},
        {"sceneName": "L0_Tutorial", "levelName": "level.tutorial"}]})");
    game.LaunchToMenu();
    game.PressAndSettle("OfflineButton");

    // The tutorial comes first although it is last in the file, so the order is not taken from the
    // file.
    EXPECT_THAT(Cards(game), ElementsAre("L0_Tutorial", "L1_Meadow", "L4_Crumble"));
    // The warning names the level by its translated title and not by the key "level.meadow".
    EXPECT_THAT(game.Logged.Warnings, testing::Contains("Duplicate level name found in LevelData: Sky Meadow"));
}

TEST(LevelList, OneThatIsTooShortForThePlayButtonIsRefused) {
    MenuGame game;
    game.Files.Add("settings/levels.json", R"({"levels": [{"sceneName": "L0_Tutorial"}]})");
    // One entry is fewer than the four required, and the launch itself fails instead of a later
    // press of the button.
    EXPECT_THAT([&] { game.Launch(); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr("at least 4")));
}

TEST(SceneLoading, AQuickLoadIsReportedOnceAndOpensHalfASecondLater) {
    MenuGame game;
    game.AddScene("Next", "[]");
    game.Open(R"([{"SceneLoader": {}}])");
    std::vector<float> progress;
    // Subscribed before the load starts, so that no report is missed.
    const Subscription listening =
        game.The<SceneLoader>().OnProgressUpdated.Subscribe([&](float share) { progress.push_back(share); });

    game.The<SceneLoader>().LoadSceneAsync("Next", LoadMode::Single);
    // The scene must still be closed after 0.55 seconds and open after 0.55 + 0.15 = 0.7, which
    // leaves some room for frames around the half-second wait.
    game.RunFor(0.55);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Test");
    game.RunFor(0.15);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Next");
    // A load that finishes right away reports only its end, and the wait that follows adds no
    // further reports.
    EXPECT_THAT(progress, ElementsAre(1));
}

}  // namespace
}  // namespace romp

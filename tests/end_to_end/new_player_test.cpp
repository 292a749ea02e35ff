/*
 * Plays the game from a first launch through the tutorial, the shop and the shipped levels, and
 * checks what the player sees on the way. Quitting means destroying one PlayedGame and starting
 * another over the same folder, so whatever the second one shows must have been saved by the
 * first. The tutorial helper stops at the win screen, where both stories claim the reward and go
 * on to the menu. The last test takes its level as a parameter and just has to reach the win
 * screen with no error logged.
 */
#include <gmock/gmock.h>

#include "client/front_end/levels/level_save.h"
#include "client/match/checkpoints/respawn_points_provider.h"
#include "client/match/timers/level_timer.h"
#include "platform/engine/render/camera/camera.h"
#include "platform/engine/ui/touch/look_area.h"
#include "platform/views/fixed_conversions.h"
#include "tests/end_to_end/played_game.h"
#include "tests/support/meta_app.h"
#include "tests/support/worn_skin.h"

namespace romp {
namespace {

using testing::IsEmpty;

// Needs a game launched without a save, which opens the tutorial and not the menu. A failed
// ASSERT_TRUE returns from this function alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
// stop as well.
void DoTheTutorialsZones(PlayedGame& game) {
    ScreenDriver& screen = game.Screen;
    // The layout is checked at the current hint before the run to the next, and the message names
    // the stretch that failed.
    const auto runToNext = [&](const char* shown) {
        EXPECT_THAT(screen.LayoutFaults(), IsEmpty()) << "before " << shown;
        game.RunCourseUntilShown(shown);
    };

    game.Await("MoveHint");
    EXPECT_FALSE(screen.IsShown("JumpButton") || screen.IsShown("SprintButton"));
    // Doing no more than the first hint says is enough, from the moment that it shows.
    game.Hold(Key::W);
    ASSERT_TRUE(game.RunUntil([&] { return screen.IsShown("TurnHint"); }, 6));
    game.Release(Key::W);

    game.RunFor(3);
    EXPECT_FALSE(screen.IsShown("MoveHint"));
    // The condition does the turning itself: each check posts a mouse move of 10 to the right
    // until the move hint is back. The camera then has to face about 75 degrees, with 10 allowed
    // either way.
    ASSERT_TRUE(game.RunUntil([&] {
        UserInput().Post(MouseMoveEvent{{}, {10, 0}});
        return screen.IsShown("MoveHint");
    }));
    EXPECT_NEAR(ToEuler(Camera::Main()->GetTransform().Rotation()).y, 75, 10);

    runToNext("JumpHint");
    // The buttons come as they are taught: neither at the first hint, jump at its own, and both
    // from the sprint hint on.
    EXPECT_TRUE(screen.IsShown("JumpButton") && !screen.IsShown("SprintButton"));
    runToNext("SprintHint");
    EXPECT_TRUE(screen.IsShown("JumpButton") && screen.IsShown("SprintButton"));
    runToNext("WinScreen");
}

// The index counts from zero and the label from one, so index 1 expects "2/12". The total fits a
// level with twelve checkpoints. The second at the start gives the player time to be put in place.
void ExpectAtCheckpoint(PlayedGame& game, int index) {
    game.RunFor(1);
    const Vector3 checkpoint = ToFloat(game.The<RespawnPointsProvider>().RespawnPositions()[index]);
    EXPECT_LT(glm::distance(game.Player().GetTransform().Position(), checkpoint), 1) << "checkpoint " << index;
    EXPECT_TRUE(game.Player().Object().IsActive());
    EXPECT_EQ(game.Screen.TextOf("Visits"), std::to_string(index + 1) + "/12");
}

int RunSeconds(PlayedGame& game) { return LevelTimer::WholeSeconds(game.The<LevelTimer>().Value); }

TEST(NewPlayer, LearnsIsPaidFallsSkipsQuitsAndContinues) {
    const TemporaryFolder data;
    // Declared outside the block because it is compared after the first game is gone.
    int secondsAtQuitting = 0;
    {
        PlayedGame game{&data};
        game.Launch();
        ASSERT_NO_FATAL_FAILURE(DoTheTutorialsZones(game));
        game.PressButton("ClaimButton");
        game.PressButton("MainMenuButton");
        game.AwaitMenu();
        // The reward, and a coin from each checkpoint.
        EXPECT_EQ(game.Screen.TextOf("Wallet/Coins/Amount"), "52");
        EXPECT_FALSE(UserInput().IsPointerLocked());

        game.StartOffline("L1_Meadow");
        game.RunCourseUntil([&] { return game.Screen.TextOf("Visits") == "1/12"; });
        game.Fall();
        game.PressButton("RespawnButton");
        ExpectAtCheckpoint(game, 0);

        game.Fall();
        // The skip is pressed once ads are ready, and moves the player from checkpoint 0 on to 1
        // without a run.
        AwaitAds(game);
        game.PressButton("SkipButton");
        ExpectAtCheckpoint(game, 1);

        game.RunFor(2);
        // The clock has to go on from here after the restart and not from zero. With 30 seconds at
        // this point, a reading from 31 to 38 passes later.
        secondsAtQuitting = RunSeconds(game);
        EXPECT_THAT(game.Logged.Errors, IsEmpty());
    }

    PlayedGame game{&data};
    game.Launch();
    game.AwaitMenu();
    // The 52 from the tutorial, and a coin for each of the two checkpoints gained in the meadow,
    // one by running and one by the skip.
    EXPECT_EQ(game.Screen.TextOf("Wallet/Coins/Amount"), "54");
    game.StartOffline("L1_Meadow", "ContinueButton");
    ExpectAtCheckpoint(game, 1);
    // The clock has also run through the fly-over.
    EXPECT_THAT(RunSeconds(game) - secondsAtQuitting, testing::AllOf(testing::Ge(1), testing::Le(8)));
    EXPECT_EQ(game.Screen.TextOf("RunTime/Time"), FormatRunTime(RunSeconds(game)));
    EXPECT_THAT(game.Logged.Errors, IsEmpty());
}

TEST(NewPlayer, EarnsAHatAndKeepsItAndTheSettingsMadeAfterAMatch) {
    constexpr const char* Cap = "skins/Hat_Cap_001";
    // Expects the menu and ends inside a match, so it comes last in each game. It runs once in the
    // game where the choices were made and once after the restart, which tells a setting that did
    // not apply from one that was not saved.
    const auto expectAllInForce = [&](PlayedGame& game) {
        EXPECT_EQ(SkinOf(game.Object("MenuCharacter"), "Hat"), Cap);
        game.PressButton("SettingsButton");
        EXPECT_EQ(game.Screen.TextOf("LanguageButton"), "Español");
        game.Press(Key::Escape);
        game.StartOffline("L2_Spire");
        EXPECT_EQ(SkinOf(game.Player().Object(), "Hat"), Cap);
        EXPECT_NEAR(game.Object("DragArea").Find<LookArea>()->Sensitivity.x, 0.6, 0.001);
        EXPECT_THAT(game.Logged.Errors, IsEmpty());
    };
    const TemporaryFolder data;
    {
        PlayedGame game{&data};
        const auto claimExtraAndLeave = [&] {
            game.PressButton("ClaimExtraButton");
            game.PressButton("MainMenuButton");
            game.AwaitMenu();
        };
        game.Launch();
        ASSERT_NO_FATAL_FAILURE(DoTheTutorialsZones(game));
        claimExtraAndLeave();
        game.StartOffline("L1_Meadow");
        game.RunCourseUntilShown("WinScreen");
        claimExtraAndLeave();

        // The sum is read from the wallet, so the test does not depend on what the two levels pay,
        // as long as it covers the hat's price of 300.
        const int earned = std::stoi(game.Screen.TextOf("Wallet/Coins/Amount"));
        // The order is the player's path: the shop, the category, the part and the purchase, then
        // out of the shop before the settings can be opened.
        for (const char* button : {"SkinsButton", "Categories/Hat", "Parts/Hat_Cap_001", "BuyForCoins",
                                   "SkinShop/CloseButton", "SettingsButton"})
            game.PressButton(button);
        game.RunFor(0.5);
        EXPECT_EQ(game.Screen.TextOf("Wallet/Coins/Amount"), std::to_string(earned - 300));
        // The far end of the slider is what gives the look area the 0.6 that is expected in the
        // match.
        game.Screen.Slide("Sensitivity", 1);
        game.PressButton("LanguageButton");
        game.PressButton("Spanish");
        game.Press(Key::Escape);
        expectAllInForce(game);
    }

    PlayedGame game{&data};
    game.Launch();
    game.AwaitMenu();
    expectAllInForce(game);
}

class CourseOnGamepad : public testing::TestWithParam<const char*> {};

TEST_P(CourseOnGamepad, CanBeFinished) {
    PlayedGame game;
    game.LaunchToMenu();
    // Not all of them are in the offline list.
    Scenes().Load(GetParam());
    game.RunFor(11);

    game.RunCourseUntilShown("WinScreen");
    EXPECT_THAT(game.Logged.Errors, IsEmpty());
}

// The level's name becomes the end of the test's name in place of a number. Such names have to be
// unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, CourseOnGamepad, testing::Values("L1_Meadow", "L2_Spire", "L5_Foundry"),
                         [](const auto& level) { return level.param; });

}  // namespace
}  // namespace romp

/*
 * Plays matches up to their result screens and checks what the player is paid, what stays on the
 * screen and where the buttons lead. The Finish tests share a fixture that has already run a
 * course to its end, so they begin with the win screen open and empty balances. The other tests
 * start a game of their own and bring about a lost match, a coin total below zero or the bare lose
 * screen.
 */
#include <gmock/gmock.h>

#include "client/front_end/levels/level_save.h"
#include "client/match/results/coins_provider.h"
#include "client/match/results/empty_lose_screen.h"
#include "client/match/results/game_result_screen.h"
#include "meta/economy/currency_manager.h"
#include "meta/services/ads/ads.h"
#include "tests/client/match/small_course.h"
#include "tests/support/meta_app.h"

namespace romp {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// At the finish, with nothing gained on the way.
class Finish : public testing::Test {
protected:
    Finish() {
        // The menu is already up here but the level is not loaded, so these amounts are in place
        // before the match begins. Plain pays 50 coins and 10 XP, extra pays 150 coins, 5 gems and
        // 30 XP, so a total tells which of them was paid, and how often.
        game.Files.Add("settings/rewards/course.json", R"({"CoinsValue": 50, "BattlePassXPValue": 10,
            "ExtraCoinsValue": 150, "GemsValue": 5, "ExtraBattlePassXPValue": 30})");
        // Checkpoints count from zero, so 9 is the last of ten and lies at 12 + 9 * 8.5 = 88.5. No
        // further checkpoint is passed before the finish at 97, and none adds a coin to the
        // reward.
        LevelSaver::Save("Test", {.CheckPoint = 9});
        game.Play();
        game.RunToFinish();
    }

    std::array<int, 3> CoinsGemsAndXp() { return {game.Coins(), CurrencyManager::Instance().LoadGems(), game.Xp()}; }

    SmallCourse game;
};

TEST_F(Finish, ThePlainRewardIsPaidOnceAndThenOnlyTheMenuIsLeft) {
    EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty());
    EXPECT_FALSE(game.Screen.IsShown("MainMenuButton"));
    game.Screen.Press("ClaimButton");
    WatchAd(game);
    // These go past the buttons, which are hidden after a claim, to show that the screen itself
    // refuses. Another plain payment would make 100 coins, an extra one 200.
    game.The<GameResultScreen>().Claim();
    game.The<GameResultScreen>().ClaimWithExtra();
    game.RunFor(1);

    EXPECT_EQ(CoinsGemsAndXp(), (std::array{50, 0, 10}));
    EXPECT_TRUE(game.Screen.IsShown("Plain/Stamp") && !game.Screen.IsShown("Extra/Stamp"));
    EXPECT_FALSE(game.Screen.IsShown("ClaimButton") || game.Screen.IsShown("ClaimExtraButton"));
    EXPECT_THAT(game.Events(), Contains(R"(win_or_lose_close {"scene":"Test","go":"WinScreen"})").Times(1));
    EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty());
    game.Screen.Press("MainMenuButton");
    game.AwaitMenu();
}

TEST_F(Finish, TheExtraRewardTakesAWholeAd) {
    game.Screen.Press("ClaimExtraButton");
    // An ad closed early pays nothing, but the button has to stay usable for the next ad.
    CloseAd(game);
    EXPECT_EQ(CoinsGemsAndXp(), (std::array{0, 0, 0}));

    AwaitAds(game);
    game.Screen.Press("ClaimExtraButton");
    WatchAd(game);
    EXPECT_EQ(CoinsGemsAndXp(), (std::array{150, 5, 30}));
    EXPECT_FALSE(IsAdShowing(game));
}

TEST_F(Finish, WithoutAdsADoubleClickPaysTheExtraRewardOnce) {
    Ads::Inst()->PurchaseAds();
    // The point is taken before the first click, since the button may be gone when the second
    // lands. Paying twice would give 300, 10 and 60.
    const Vector2 button = game.Screen.PointOf("ClaimExtraButton");
    game.Click(button);
    game.Click(button);
    game.RunFor(1);

    EXPECT_EQ(CoinsGemsAndXp(), (std::array{150, 5, 30}));
    EXPECT_TRUE(game.Screen.IsShown("Extra/Stamp"));
}

TEST(Verdict, WhoeverStandsStillOnTheFallingFloorLosesAndStillGetsAReward) {
    TestGame game;
    game.LaunchToMenu();
    Scenes().Load("L4_Crumble");
    game.RunFor(3);
    ASSERT_TRUE(game.RunUntil([&] { return game.Screen.IsShown("LoseScreen"); }, 60));
    game.RunFor(2);
    EXPECT_FALSE(game.Screen.IsShown("WinScreen"));
    EXPECT_THAT(game.Events(), Contains(R"(lose {"scene":"L4_Crumble"})").Times(1));
    EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty());

    // The reward is checked as a difference, so coins from earlier do not matter.
    const int before = CurrencyManager::Instance().LoadCoins();
    game.Screen.Press("ClaimButton");
    EXPECT_EQ(CurrencyManager::Instance().LoadCoins() - before, Assets().Load<LevelReward>("rewards/lose")->CoinsValue);
}

TEST(MatchCoins, TheTotalStopsAtZero) {
    SmallMatch game;
    CurrencyManager::Instance().SetCoins(200);
    game.Enter();
    EXPECT_EQ(game.Screen.TextOf("MatchCoins"), "200");
    // 200 - 500 = -300 appears in the logged error, while the stored total and the label stop at
    // 0.
    game.The<CoinsProvider>().AddCoins(-500);

    EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), 0);
    EXPECT_EQ(game.Screen.TextOf("MatchCoins"), "0");
    EXPECT_THAT(game.Logged.Errors, testing::ElementsAre("Current coins value is negative: -300"));
}

TEST(EmptyLoseScreen, OffersOnlyTheMenu) {
    // The value of mainMenuButton has to match the name of the button in the window's content. The
    // trailing comma is needed because the rig follows in the same array.
    SmallMatch game{FlatGround(), R"({"Template": "ui/Window", "EmptyLoseScreen": {"mainMenuButton": "Out"},
        "With": {"Content": [{"Name": "Out", "Template": "ui/Button"}]}},)"};
    game.Play();
    EXPECT_FALSE(game.Screen.IsShown("Out"));
    game.The<EmptyLoseScreen>().Show();
    game.RunFor(0.5);
    game.Click(game.Screen.PointOf("Out"));
    EXPECT_TRUE(game.RunUntil([&] { return game.Screen.IsShown("MainPanel"); }));
}

}  // namespace
}  // namespace romp

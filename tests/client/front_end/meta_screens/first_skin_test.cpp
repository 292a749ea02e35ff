#include <gmock/gmock.h>

#include <limits>

#include "client/front_end/levels/level_save.h"
#include "client/match/results/game_result_screen.h"
#include "meta/customisation/outfit.h"
#include "tests/client/match/small_course.h"
#include "tests/support/meta_app.h"

namespace romp {
namespace {

TEST(FirstSkin, TakesAboutFiveMatches) {
    TestGame game;
    game.LaunchToMenu();
    int cheapest = std::numeric_limits<int>::max();
    const Outfit catalogue = LoadParts(*Assets().Load<PartDatabase>("parts"), DefaultPartsOrder());
    for (const Part& slot : catalogue.Parts) {
        for (const Variant& skin : slot.Variants) {
            if (skin.CanBePurchased && skin.Type == VariantType::Common)
                cheapest = std::min(cheapest, skin.Price.Coins);
        }
    }
    double meanReward = 0;
    for (const char* result : {"rewards/course", "rewards/win", "rewards/lose"})
        meanReward += Assets().Load<LevelReward>(result)->CoinsValue / 3.0;

    EXPECT_NEAR(cheapest / meanReward, 5, 0.5);
}

TEST(FirstSkin, IsBoughtWithTheCoinsOfFinishedRunsAndWornInTheNext) {
    SmallCourse game;
    const auto press = [&](std::string_view button) {
        game.Screen.Press(button);
        game.RunFor(0.5);
    };
    for (int run = 0; run < 2; ++run) {
        LevelSaver::Save("Test", {.CheckPoint = 9});
        game.Play();
        game.RunToFinish();
        press("ClaimExtraButton");
        WatchAd(game);
        game.RunFor(1);
        game.Screen.Press("MainMenuButton");
        game.AwaitMenu();
    }
    for (const char* button :
         {"SkinsButton", "Categories/Hat", "Parts/Hat_Cap_001", "BuyForCoins", "SkinShop/CloseButton"})
        press(button);
    game.Play();

    EXPECT_EQ(SkinOf(game.Player(), "Hat"), "skins/Hat_Cap_001");
}

}  // namespace
}  // namespace romp

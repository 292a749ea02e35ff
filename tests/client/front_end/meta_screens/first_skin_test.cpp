/*
 * Checks the balance of the economy from the shipped assets: the cheapest common skin on sale for
 * coins should cost about five average match rewards.
 */
#include <gmock/gmock.h>

#include <limits>

#include "client/match/results/game_result_screen.h"
#include "meta/customisation/outfit.h"
#include "tests/support/test_game.h"

namespace romp {
namespace {

TEST(FirstSkin, TakesAboutFiveMatches) {
    TestGame game;
    game.LaunchToMenu();
    // With no such skin in the catalogue this stays at the largest int, and the ratio below fails.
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

    // If the cheapest skin cost 300, the mean reward would have to lie between about 54.5 and
    // 66.7.
    EXPECT_NEAR(cheapest / meanReward, 5, 0.5);
}

}  // namespace
}  // namespace romp

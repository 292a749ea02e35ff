/*
 * Tests the shop and the season pass, from the button pressed to the wallet, the saved purchases
 * and the claimed tiers. Purchases answer through a dialog that Buy reads and closes, while pass
 * tiers are claimed directly on their page. Experience and balances are set through the managers,
 * and the open menu is expected to follow them without a restart. In tier names, f marks the free
 * row and p the premium one.
 */
#include "meta/customisation/owned_skins.h"
#include "meta/progression/battle_pass_manager.h"
#include "meta/progression/screens/season_card.h"
#include "meta/services/ads/ads.h"
#include "tests/client/front_end/meta_screens/menu_visit.h"

namespace romp {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class Shop : public MenuVisit {
protected:
    /// Gives the dialog's message.
    std::string Buy(const std::string& product) {
        // The message is copied out before the OK button closes the dialog that holds it.
        Press(product + "/BuyButton");
        std::string message = Screen().TextOf("DialogWindow/Message");
        Press("DialogWindow/OkButton");
        return message;
    }
};
INSTANTIATE_TEST_SUITE_P(Menu, Shop, BothMenus);

TEST_P(Shop, SellsOneOffsOnceAndTheRestForAsLongAsThePlayerCanPay) {
    Own(0, 150);
    EXPECT_THAT(Screen().LayoutFaults(), IsEmpty());
    Press("ShopButton");
    EXPECT_EQ(Screen().TextOf("welcome_gift/BuyButton"), "Free");
    EXPECT_EQ(Screen().TextOf("no_ads/BuyButton"), "<size=120%>120");
    EXPECT_THAT(Screen().LayoutFaults(), IsEmpty());

    Buy("welcome_gift");
    Buy("no_ads");
    // The gems are spent exactly: 150 less 120 for no_ads leaves 30, which pays for two packs at
    // 15, so the third is refused.
    EXPECT_EQ(Buy("coins_small"), "You got: 300 coins");
    Buy("coins_small");
    EXPECT_THAT(Buy("coins_small"), HasSubstr("more gems"));
    // Pressed without Buy, which would look for a dialog to read.
    Press("welcome_gift/BuyButton");
    // Two packs of 300 and the gift's 100, counted once.
    EXPECT_EQ(Wallet(), "700 coins, 0 gems");

    Restart();
    Press("ShopButton");
    EXPECT_FALSE(Ads::AreOn());
    EXPECT_TRUE(Screen().IsShown("no_ads/Purchased"));
    EXPECT_FALSE(Screen().CanPress("welcome_gift/BuyButton"));
    EXPECT_THAT(Screen().LayoutFaults(), IsEmpty());
}

TEST_P(Shop, TheCountersShowWhatWasEarnedWhileTheMenuWasHidden) {
    game->Object("MainPanel").SetActive(false);
    Own(75, 3);
    game->Object("MainPanel").SetActive(true);
    EXPECT_EQ(Wallet(), "75 coins, 3 gems");
}

TEST_P(Shop, ADoubleClickBuysOnce) {
    Own(0, 100);
    Press("ShopButton");
    DoubleClick("coins_small/BuyButton");
    // 100 less 15 gems. A second purchase would have been affordable, so only the guard against
    // double clicks keeps it at 85.
    EXPECT_EQ(Wallet(), "300 coins, 85 gems");
}

TEST_P(Shop, ThePremiumPassOpensItsRowAndATierIsClaimedOnce) {
    Own(0, 80);
    BattlePassManager::GainXP(30);
    // The first level takes 20 of the 30 points and leaves 10 towards the 25 of the next. The card
    // shows the level reached, 2, while the pass page shows the one being worked towards, 3.
    EXPECT_EQ(Screen().TextOf("SeasonCard/Level"), "2");
    EXPECT_EQ(Screen().TextOf("SeasonCard/Progress"), "10<#557190>/25");

    Press("PassButton");
    EXPECT_EQ(Screen().TextOf("BattlePass/Xp"), "10 / 25");
    EXPECT_EQ(Screen().TextOf("BattlePass/Level"), "3");
    EXPECT_FALSE(Screen().IsShown("p1/ClaimButton"));
    EXPECT_FALSE(Screen().IsShown("f3/ClaimButton"));
    EXPECT_THAT(Screen().LayoutFaults(), IsEmpty());
    DoubleClick("f1/ClaimButton");
    Press("f2/ClaimButton");
    EXPECT_EQ(Wallet(), "100 coins, 80 gems");
    // Both free tiers within reach are claimed, so nothing is left for the badge to announce until
    // the premium row opens.
    EXPECT_FALSE(Screen().IsShown("PassButton/Badge"));

    Press("PremiumButton");
    Buy("premium_pass_s1");
    Press("Shop/CloseButton");
    EXPECT_TRUE(Screen().IsShown("PassButton/Badge"));
    Press("SeasonCard");
    EXPECT_FALSE(Screen().IsShown("PremiumButton"));
    Press("p1/ClaimButton");

    Restart();
    Press("PassButton");
    EXPECT_TRUE(OwnedSkins::IsPurchased("Outerwear_Cape_001"));
    EXPECT_TRUE(Screen().IsShown("p1/Check"));
    Press("p2/ClaimButton");
    EXPECT_EQ(Wallet(), "100 coins, 10 gems");
}

TEST_P(Shop, TheTopLevelIsFullAndInView) {
    BattlePassManager::GainXP(1'000'000);
    EXPECT_EQ(Screen().TextOf("SeasonCard/Level"), "<size=60%>MAX");
    EXPECT_FALSE(Screen().IsShown("SeasonCard/Progress"));

    Press("PassButton");
    EXPECT_EQ(Screen().TextOf("BattlePass/Level"), "MAX");
    EXPECT_THAT(Screen().TextOf("BattlePass/Xp"), testing::EndsWith(" / ∞"));
    EXPECT_EQ(Screen().Shown("XpBar").Find<Slider>()->Share(), 1);
    // The last tier can be pressed without scrolling, so the page must open at the player's level.
    EXPECT_TRUE(Screen().CanPress("f30/ClaimButton"));
    EXPECT_THAT(Screen().LayoutFaults(), IsEmpty());
}

TEST_P(Shop, AnEndedSeasonSellsNoPassAndShowsNoCard) {
    Own(0, 80);
    Press("ShopButton");
    // The shop is already open when the season ends, so the pass is still on display and the
    // purchase itself has to refuse.
    game->Date.Now += std::chrono::years{20};
    EXPECT_THAT(Buy("premium_pass_s1"), HasSubstr("not been charged"));
    EXPECT_EQ(Wallet(), "0 coins, 80 gems");

    Restart();
    EXPECT_FALSE(Screen().IsShown("SeasonCard"));
    Press("PassButton");
    EXPECT_THAT(Screen().TextOf("SeasonEnd"), HasSubstr(" 0 d 0 h"));
    Press("PremiumButton");
    EXPECT_FALSE(Screen().IsShown("premium_pass_s1"));
}

// A share worked out as progress over a maximum of zero would have no meaning, so a full bar is
// expected instead.
TEST(SeasonInfo, ALevelThatTakesNoXpIsFull) { EXPECT_EQ(SeasonInfo{.maxLevelProgress = 0}.LevelShare(), 1); }

}  // namespace
}  // namespace romp

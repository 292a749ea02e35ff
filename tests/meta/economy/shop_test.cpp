/*
 * Buys shop items by asset name and checks what that leaves in the currency totals, the stored
 * preferences, the event journal and the logged warnings. The fixture opens the menu, a test sets
 * a balance, and purchases then go through ShopManager, which charges through CurrencyManager. A
 * one-off is recorded both in the shop's own LocalPurchasedItems list and by the system that
 * grants it, so two tests damage or delete one record and check that the other still counts. The
 * last test looks at the shipped data instead and asks whether each skin can be obtained.
 */
#include <gmock/gmock.h>

#include <climits>

#include "meta/customisation/owned_skins.h"
#include "meta/customisation/skin_appliers.h"
#include "meta/economy/currency_manager.h"
#include "meta/economy/shop_manager.h"
#include "meta/progression/battle_pass_manager.h"
#include "meta/progression/daily_bonus_manager.h"
#include "meta/services/ads/ads.h"
#include "tests/support/meta_app.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The loaded asset is dereferenced at once, so the name must be that of an existing shop item.
const ShopItem& Item(const std::string& name) { return *Assets().Load<ShopItem>(name); }

struct Shop : testing::Test {
    Shop() { App.OpenMenu(); }

    static CurrencyManager& Money() { return CurrencyManager::Instance(); }
    static void Buy(const std::string& name) { ShopManager::Instance()->BuyProduct(Item(name)); }

    MetaApp App;  ///< It has no dialog, so messages to the player are logged as warnings.
};

// Follows one balance to both ends: 3 is too little for a price of 4, taking 10 stops at 0, and
// adding 5 to INT_MAX - 1 stops at INT_MAX instead of overflowing. The refused purchase announces
// nothing, which is why six calls give five totals.
TEST_F(Shop, TotalsStayBetweenZeroAndTheLimit) {
    std::vector<int> announced;
    const Subscription listening =
        CurrencyManager::OnGemsChanged().Subscribe([&](int total) { announced.push_back(total); });
    Money().AddGems(3);
    EXPECT_FALSE(Money().PurchaseWithGems(4));
    Money().SubtractGems(10);
    Money().SetGems(INT_MAX - 1);
    Money().AddGems(5);
    EXPECT_TRUE(Money().PurchaseWithGems(INT_MAX));
    EXPECT_THAT(announced, ElementsAre(3, 0, INT_MAX - 1, INT_MAX, 0));
}

// The price is 400 coins, so 470 pays for one pack and leaves 70. The second attempt must change
// no total and send no event; it shows up only as a warning.
TEST_F(Shop, GemsAreBoughtForCoinsWhileTheyLast) {
    Money().SetCoins(470);
    Buy("gems_small");
    Buy("gems_small");
    EXPECT_EQ(Money().LoadCoins(), 70);
    EXPECT_EQ(Money().LoadGems(), 10);
    EXPECT_THAT(App.Logged.Warnings, ElementsAre(HasSubstr("You got: 10 gems"), HasSubstr("more coins")));
    EXPECT_THAT(App.Events(),
                ElementsAre(R"(purchased {"item_category":"Gems","payment_type":"Coins","price":"400",)"
                            R"("item_type":"Consumable","product_id":"gems_small","title":"10 gems","value":"10"})"));
    // Halves round to the even neighbour, so 2.5 goes down to 2 and 3.5 goes up to 4.
    EXPECT_EQ(ShopItem{.price = 2.5f}.WholePrice(), 2);
    EXPECT_EQ(ShopItem{.price = 3.5f}.WholePrice(), 4);
}

TEST_F(Shop, OneOffsAreChargedOnceAndRestoredWhenLost) {
    Money().SetGems(1000);
    // The suit is in the list twice but its 90 gems are taken once. The pass costs 80 and the
    // removal of ads 120, which leaves 710.
    for (const char* name : {"dino_suit", "dino_suit", "premium_pass", "no_ads"}) Buy(name);
    EXPECT_EQ(Money().LoadGems(), 1000 - 90 - 80 - 120);
    EXPECT_FALSE(Ads::AreOn());
    // The pass is stored under an ID that carries its season, unlike the asset name used to buy
    // it.
    EXPECT_EQ(Preferences().GetString("LocalPurchasedItems"),
              R"({"itemIds":["dino_suit","premium_pass_s1","no_ads"]})");

    // With both grants deleted, the shop's own list is the one remaining proof of purchase.
    // LoadProgress makes the pass manager read its now missing record, and the Refresh calls must
    // come before the ownership checks, since it is they that bring the items back.
    Preferences().Delete("PurchasedItems");
    Preferences().Delete("BattlePassProgress");
    BattlePassManager::Instance()->LoadProgress();
    EXPECT_EQ(ShopManager::Refresh(Item("dino_suit")), ShopItemState::Purchased);
    EXPECT_EQ(ShopManager::Refresh(Item("premium_pass")), ShopItemState::Purchased);
    EXPECT_TRUE(OwnedSkins::IsPurchased("FullBody_Dino_001"));
    EXPECT_TRUE(BattlePassManager::Instance()->HasPremiumPass());
}

TEST_F(Shop, AnUnreadableRecordOfOneOffsSellsNothingTwice) {
    Money().SetGems(120);
    Buy("welcome_gift");
    Buy("no_ads");
    ASSERT_EQ(Preferences().GetString("LocalPurchasedItems"), R"({"itemIds":["welcome_gift","no_ads"]})");

    // NamesTheGift tells whether the gift's ID can still be read from the damaged text. A list cut
    // short or holding a number still gives up its intact IDs, while "{oops" has none, so nothing
    // can be expected of the gift there.
    struct Case {
        std::string Damage;
        bool NamesTheGift;
    };
    for (const auto& [damage, namesTheGift] :
         {Case{R"({"itemIds":["welcome_gift","no_ads")", true},
          Case{R"({"itemIds":["welcome_gift",7,"no_ads"]})", true}, Case{R"({"itemIds":["welcome_gift","no_a)", true},
          Case{"{oops", false}}) {
        Preferences().SetString("LocalPurchasedItems", damage);
        // A known balance before the repeat purchase, so that coins given or taken by a second
        // gift would show.
        Money().SetCoins(100);
        // Ads stay removed whatever became of the shop's record.
        EXPECT_EQ(ShopManager::Refresh(Item("no_ads")), ShopItemState::Purchased) << damage;
        Buy("no_ads");
        EXPECT_EQ(Money().LoadGems(), 0) << damage;
        if (!namesTheGift) continue;
        EXPECT_EQ(ShopManager::Refresh(Item("welcome_gift")), ShopItemState::Purchased) << damage;
        Buy("welcome_gift");
        EXPECT_EQ(Money().LoadCoins(), 100) << damage;
        // The gift's ID must outlive the repeat purchase at the head of the list, or a later
        // attempt would find no trace of it.
        EXPECT_THAT(Preferences().GetString("LocalPurchasedItems"),
                    testing::StartsWith(R"({"itemIds":["welcome_gift")"));
    }
}

// The end date itself already counts as over. The refusal has to come before the charge: the gems
// stay at 100, no purchase is recorded and no event is sent.
TEST_F(Shop, APassForAnEndedSeasonIsRefusedFreeOfCharge) {
    Money().SetGems(100);
    App.Date.Now = BattlePassManager::Instance()->Database().EndDate();
    Buy("premium_pass");
    EXPECT_EQ(Money().LoadGems(), 100);
    EXPECT_FALSE(ShopManager::IsPurchased(Item("premium_pass")));
    EXPECT_THAT(App.Events(), IsEmpty());
    EXPECT_THAT(App.Logged.Warnings, ElementsAre(HasSubstr("season is over")));
    EXPECT_EQ(ShopManager::Refresh(Item("premium_pass")), ShopItemState::Hidden);
}

// A skin added to the parts database fails here until it is sold directly, placed in the shop, the
// pass or the daily bonus, or is the one exempt body. Skins in the pass count only while its
// season runs, so the test clock must lie within it.
TEST_F(Shop, EverySkinCanBeHadSomewhere) {
    for (const PartData& part : App.The<MenuSkinApplier>().Database().parts) {
        EXPECT_GE(part.variants.size(), 3u) << part.name;
        for (const VariantData& skin : part.variants) {
            const std::string& name = skin.mesh.Name;
            EXPECT_TRUE(skin.CanBePurchased || name == "Body_Yellow_001" || ShopManager::ShopHasSkin(name) ||
                        BattlePassManager::Instance()->IsInBattlePass(name) ||
                        DailyBonusManager::Instance()->IsInDailyBonus(name))
                << name;
        }
    }
}

}  // namespace

}  // namespace romp

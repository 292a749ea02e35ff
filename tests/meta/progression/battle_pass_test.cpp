/*
 * Checks levels, rewards and season changes of the battle pass against a small database written in
 * the test. The fixture first stores progress from another season and then opens a scene with the
 * manager, so each test begins with outdated progress to be discarded. Tests add XP, claim rewards
 * by ID and read back the level, the coins, the owned skins and the stored record.
 */
#include <gmock/gmock.h>

#include "meta/customisation/owned_skins.h"
#include "meta/economy/currency_manager.h"
#include "meta/progression/battle_pass_manager.h"
#include "tests/support/meta_app.h"

namespace romp {
namespace {

struct BattlePass : testing::Test {
    BattlePass() {
        // Must be stored before the scene opens, because the manager has to meet it while loading.
        // Its ID "s0" differs from the "s1" below, so neither the 40 XP nor the premium pass may
        // carry over.
        Preferences().SetString("BattlePassProgress", R"({"battlePassID":"s0","currentXP":40,"hasPremiumPass":true})");
        App.Open(R"([{"BattlePassManager": {"database": {
            "battlePassID": "s1", "startDateString": "2027-01-01", "endDateString": "2027-04-01", "tiers": [
            {"xpRequired": 0, "freeReward": {"ID": "f1", "type": "Coins", "rewardValue": 50},
             "premiumReward": {"ID": "p1", "type": "Gems", "rewardValue": 5}},
            {"xpRequired": 10, "freeReward": {"ID": "f2", "type": "Skin", "skinMesh": "Hat_Cap_001"}},
            {"xpRequired": 25}, {"xpRequired": 45}]}}}])");
    }

    static BattlePassManager& Pass() { return *BattlePassManager::Instance(); }

    MetaApp App;
};

// Each row gives the total XP, the level, the XP gained within it and the level's span. With
// thresholds 0, 10, 25 and 45, a total of 12 is level 2, with 12 - 10 = 2 gained of 25 - 10 = 15.
// The last level has no next threshold and reports its own, 45, as the span. A negative total
// reads as an empty level 1.
TEST_F(BattlePass, LevelsFollowTheXP) {
    for (const auto& [xp, level, gained, span] :
         {std::array{-88, 1, 0, 10}, {12, 2, 2, 15}, {25, 3, 0, 20}, {50, 4, 5, 45}}) {
        // GainXP takes a difference, so the current total is subtracted to land on the row's
        // value.
        BattlePassManager::GainXP(xp - Pass().CurrentXP());
        EXPECT_EQ((std::array{Pass().CurrentLevel(), Pass().CurrentLevelXP(), Pass().LevelXP()}),
                  (std::array{level, gained, span}));
        EXPECT_EQ(Pass().NextLevel().has_value(), level < 4);
        EXPECT_EQ(Pass().PreviousLevel().has_value(), level > 1);
    }
}

TEST_F(BattlePass, ANewSeasonStartsAfreshAndEachRewardPaysOnce) {
    // 12 XP reaches the second tier, which opens f1 and f2. Had the old season's 40 been kept, the
    // record below would show 52.
    BattlePassManager::GainXP(12);
    EXPECT_TRUE(Pass().ClaimReward("f1"));
    EXPECT_FALSE(Pass().ClaimReward("f1"));
    EXPECT_FALSE(Pass().ClaimReward("nothing"));
    EXPECT_TRUE(Pass().ClaimReward("f2"));
    EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), 50);
    EXPECT_TRUE(OwnedSkins::IsPurchased("Hat_Cap_001"));
    EXPECT_EQ(Preferences().GetString("BattlePassProgress"),
              R"({"battlePassID":"s1","currentXP":12,"hasPremiumPass":false,"claimedRewardIDs":["f1","f2"]})");

    // Both free rewards are claimed, and p1 does not count while the pass is not premium. Buying
    // premium opens it at the tier already reached.
    EXPECT_FALSE(Pass().HasUnclaimedRewards());
    Pass().BuyPremium();
    EXPECT_TRUE(Pass().HasUnclaimedRewards());
}

// Owning the skin changes the offer to None but leaves the skin listed as part of the pass; the
// end of the season is what removes it from there.
TEST_F(BattlePass, ASkinIsOfferedUntilItIsOwnedOrTheSeasonEnds) {
    EXPECT_EQ(Pass().GetFreeRewards()[1].type, RewardType::Skin);
    OwnedSkins::PurchaseSkin("Hat_Cap_001");
    EXPECT_EQ(Pass().GetFreeRewards()[1].type, RewardType::None);

    EXPECT_TRUE(Pass().IsInBattlePass("Hat_Cap_001"));
    App.Date.Now = *ParseLocalTime("2027-04-02");
    EXPECT_TRUE(Pass().HasEnded());
    EXPECT_FALSE(Pass().IsInBattlePass("Hat_Cap_001"));
}

}  // namespace

}  // namespace romp

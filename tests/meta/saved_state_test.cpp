/*
 * Checks that what a player has earned survives a restart, a killed process and damaged records.
 * EarnOneOfEverything fills the preferences through the managers, and Lost reads them back and
 * names the keys whose content is gone, so a test compares one list. The restart and kill tests
 * open a second app on the folder of the first, while the damage test spoils one key at a time
 * within a single app.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "meta/customisation/character_skin_saver.h"
#include "meta/customisation/owned_skins.h"
#include "meta/economy/currency_manager.h"
#include "meta/economy/local_shop_provider.h"
#include "meta/economy/shop_manager.h"
#include "meta/progression/battle_pass_manager.h"
#include "meta/progression/daily_bonus_manager.h"
#include "meta/services/ads/ads.h"
#include "meta/services/settings_system.h"
#include "tests/support/meta_app.h"

namespace romp {
namespace {

using Keys = std::vector<std::string>;

// Needs an open menu. The amounts here are the ones Lost looks for, so the two functions must be
// changed together.
void EarnOneOfEverything() {
    CurrencyManager::Instance().AddGems(500);
    for (const char* item : {"dino_suit", "no_ads"})
        ShopManager::Instance()->BuyProduct(*Assets().Load<ShopItem>(item));
    BattlePassManager::GainXP(12);
    DailyBonusManager::Instance()->CollectReward(false);
    CharacterSkinSaver::Save({{{PartType::Hat, true, "Hat_Cap_001"}}});
    SettingsSystem::SaveAudioSettings({.MusicVolume = 0.5f});
    SettingsSystem::SaveStatsSettings({.ShowRAM = true});
}

/// The keys under which what was earned is no longer found.
Keys Lost() {
    Keys lost;
    // Keys are added in the order of the checks below, and tests compare the list in that order.
    const auto check = [&](const char* key, bool kept) {
        if (!kept) lost.emplace_back(key);
    };
    // 500 gems less 90 for the suit and 120 for the removal of ads.
    check("Gems", CurrencyManager::Instance().LoadGems() == 290);
    check("PurchasedItems", OwnedSkins::IsPurchased("FullBody_Dino_001"));
    check("LocalPurchasedItems", LocalShopProvider::Contains("no_ads"));
    check("IS_PURCHASE", Ads::Inst()->IsPurchase());
    check("BattlePassProgress", BattlePassManager::Instance()->CurrentXP() == 12);
    // One claim moves the cycle on to its second day.
    check("ReceivedRewards", DailyBonusManager::Instance()->CurrentDay() == 2);
    // Without the date of the last claim, the bonus could be claimed again on the same day.
    check("LastClaimDate", !DailyBonusManager::Instance()->CanClaim());
    check("SavedCharacter", CharacterSkinSaver::Load().Parts.size() == 1);
    check("Settings_MusicVolume", SettingsSystem::GetAudioSettings().MusicVolume == 0.5f);
    check("Settings_Stats_ShowRAM", SettingsSystem::GetStatsSettings().ShowRAM);
    return lost;
}

TEST(SavedState, ARestartBringsEverythingBack) {
    const TemporaryFolder data;
    {
        // The inner scope ends the first app before the second opens the folder, so the two never
        // share it.
        MetaApp app{data};
        app.OpenMenu();
        EarnOneOfEverything();
    }
    MetaApp app{data};
    app.OpenMenu();
    EXPECT_EQ(Lost(), Keys{});
    // Read past SettingsSystem, to fix the names and types under which the settings are stored.
    EXPECT_EQ(Preferences().GetFloat("Settings_MusicVolume"), 0.5f);
    EXPECT_EQ(Preferences().GetInt("Settings_Stats_ShowRAM"), 1);
}

// Grant is when the shop reports the item as bought, Charge when the gem total changes, and
// EndOfFrame after the frame's step but before the app shuts down.
enum class KillAt { Grant, Charge, EndOfFrame };

/// For a child process.
void BuyASkinAndBeKilled(const TemporaryFolder& data, KillAt moment) {
    MetaApp app{data};
    app.OpenMenu();
    // Comes before the subscription to gem changes, or this deposit would itself count as the
    // charge and kill the process too early.
    CurrencyManager::Instance().AddGems(100);
    const auto reach = [moment](KillAt now) {
        // SIGKILL cannot be handled, so no destructor gets a chance to write what is still
        // pending.
        if (now == moment) std::raise(SIGKILL);
    };
    const Subscription granted =
        ShopManager::OnItemPurchased().Subscribe([&](const ShopItem&) { reach(KillAt::Grant); });
    const Subscription charged = CurrencyManager::OnGemsChanged().Subscribe([&](int) { reach(KillAt::Charge); });
    // Puts the purchase inside the frame run by Step, so that the kill falls either within that
    // frame or after it.
    ShopManager::Instance()->After(0,
                                   [] { ShopManager::Instance()->BuyProduct(*Assets().Load<ShopItem>("dino_suit")); });
    app.Step();
    reach(KillAt::EndOfFrame);
}

TEST(SavedStateDeathTest, APurchaseIsWholeOrAbsentAfterAKill) {
    for (const KillAt moment : {KillAt::Grant, KillAt::Charge, KillAt::EndOfFrame}) {
        const TemporaryFolder data;
        // The purchase runs in a child process, and the folder it leaves behind is opened below.
        // Should the chosen moment never come, the child is not killed and the assertion fails.
        ASSERT_EXIT(BuyASkinAndBeKilled(data, moment), testing::KilledBySignal(SIGKILL), "");

        MetaApp app{data};
        app.OpenMenu();
        // Killed within the frame, the player has all 100 gems and no suit; after it, 10 gems and
        // the suit. A mixture would mean that the charge and the grant were stored separately.
        const bool bought = moment == KillAt::EndOfFrame;
        EXPECT_EQ(CurrencyManager::Instance().LoadGems(), bought ? 10 : 100);
        EXPECT_EQ(OwnedSkins::IsPurchased("FullBody_Dino_001"), bought);
        EXPECT_EQ(LocalShopProvider::Contains("dino_suit"), bought);
    }
}

TEST(SavedState, ADamagedRecordIsLoggedOnceAndTakesNothingElseWithIt) {
    MetaApp app;
    app.OpenMenu();
    EarnOneOfEverything();
    // One text with a wrongly typed member for several of the records, so it parses as JSON but
    // fails when its fields are read.
    const std::string wrongTypes = R"({"Items":1,"itemIds":[1],"currentXP":"x","unlockedRewards":{},"Parts":[[]]})";
    for (const std::string key : {"PurchasedItems", "LocalPurchasedItems", "BattlePassProgress", "ReceivedRewards",
                                  "SavedCharacter", "LastClaimDate"}) {
        const std::string sound = Preferences().GetString(key);
        // Broken syntax, wrong types, a value that is no object, and nesting 5000 deep, which a
        // parser that recurses without a limit may not survive.
        for (const std::string& damage :
             {std::string{"{oops"}, wrongTypes, std::string{"null"}, std::string(5000, '[') + std::string(5000, ']')}) {
            Preferences().SetString(key, damage);
            // Leaves just the errors that the current damage causes to be counted.
            app.Logged.Errors.clear();
            // The two managers hold their progress in memory and would not notice the changed
            // preference by themselves.
            BattlePassManager::Instance()->LoadProgress();
            DailyBonusManager::Instance()->LoadProgress();
            // With no date of the last claim there is no streak either.
            const Keys expected = key == "LastClaimDate" ? Keys{"ReceivedRewards", key} : Keys{key};
            // Read twice, because the record must stay lost on the second reading without being
            // logged again.
            for (int reading = 0; reading < 2; ++reading) EXPECT_EQ(Lost(), expected) << damage.substr(0, 9);
            EXPECT_EQ(app.Logged.Errors.size(), 1u) << key << " " << damage.substr(0, 9);
        }
        // Puts the intact text back, so the next key is damaged with the others whole.
        Preferences().SetString(key, sound);
    }
}

}  // namespace

}  // namespace romp

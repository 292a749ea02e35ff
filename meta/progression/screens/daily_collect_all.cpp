/*
 * Connects one shop offer to the daily bonus and shows the outcome. A purchase of the offer makes
 * the DailyBonusManager collect the remaining days. What was given comes back through a second
 * event, whose data fills the success window.
 */
#include "meta/progression/screens/daily_collect_all.h"

#include "meta/economy/shop_manager.h"
#include "meta/progression/daily_bonus_manager.h"

namespace romp {

void UIDailyRewardGetAllItem::ShowItem(const Sprite& icon, int amount) {
    image->Sprite = icon;
    amountLabel->SetText(std::to_string(amount));
    // A skin arrives with 0, so its label is hidden; a positive amount shows the label again.
    amountLabel->Object().SetActive(amount > 0);
}

void UIDailyRewardGetAllSuccessWindow::LoadData(const AllRewardsData& data) {
    // Entries of an earlier collection would otherwise stay above the new ones.
    entriesParent->DestroyChildren();
    if (data.TotalReward.AreCoins()) AddEntry(icons.Coins, data.TotalReward.coins);
    if (data.TotalReward.AreGems()) AddEntry(icons.Gems, data.TotalReward.gems);
    for (const Sprite& skin : data.SkinSprites) AddEntry(skin, 0);
}

void UIDailyRewardGetAllSuccessWindow::AddEntry(const Sprite& icon, int amount) const {
    const Ref<UIDailyRewardGetAllItem> entry =
        entryTemplate->Instantiate(entriesParent.Get()).Find<UIDailyRewardGetAllItem>();
    entry->ShowItem(icon, amount);
}

void UIDailyGetAllBonusesProvider::OnCreate() {
    Listen(ShopManager::OnItemPurchased(), [this](const ShopItem& bought) {
        // The event carries whichever item was bought, so the product id picks out this offer.
        if (bought.productId == offer->Item->productId) DailyBonusManager::Instance()->CollectAllRewards();
    });
    Listen(DailyBonusManager::OnDailyBonusAllRewardsCollected(), [this](const AllRewardsData& collected) {
        successWindow->Object().SetActive(true);
        successWindow->LoadData(collected);
    });
}

void UIDailyGetAllBonusesProvider::Start() { ShopManager::InitializeUI(); }

}  // namespace romp

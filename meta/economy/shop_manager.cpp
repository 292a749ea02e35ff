/*
 * Sells the catalogue's items and works out how each is to be shown. BuyProduct checks the funds,
 * ProcessPurchaseItem grants the goods, records a one-off item and announces the sale, and control
 * then returns to BuyProduct for the charge. What the player owns is spread over the shop's own
 * record, OwnedSkins, the premium pass and the ads flag. Refresh compares these sources each time
 * it is called and repairs a skin or pass that only the shop's record still knows.
 */
#include "meta/economy/shop_manager.h"

#include "meta/customisation/owned_skins.h"
#include "meta/economy/currency_manager.h"
#include "meta/economy/local_shop_provider.h"
#include "meta/progression/battle_pass_manager.h"
#include "meta/services/ads/ads.h"
#include "meta/services/analytics/analytics_manager.h"
#include "meta/services/first_instance.h"
#include "meta/services/message_dialog.h"
#include "platform/base/log.h"

namespace romp {
namespace {

// Also false when there is no BattlePassManager, so after a true result callers may use its
// Instance without another check.
bool IsRunningSeason(std::string_view battlePassId) {
    const Ref<BattlePassManager>& pass = BattlePassManager::Instance();
    return pass && pass->Database().battlePassID == battlePassId && !pass->HasEnded();
}

/// The flag of removed ads outlasts the shop's record of having sold their removal.
bool HasAdsRemoval(const ShopItem& item) {
    // A Consumable removal is left out, since a Consumable can be bought repeatedly and is not to
    // count as owned.
    return item.itemCategory == ShopItemCategory::RemoveAd && item.itemType != ShopItemType::Consumable &&
           Ads::Inst() && Ads::Inst()->IsPurchase();
}

void PurchaseSkin(const std::string& skinId) {
    OwnedSkins::PurchaseSkin(skinId);
    Log::Info("Skin purchased: {}", skinId);
}

void RemoveAd() {
    Log::Info("Ad removed");
    if (Ads::AreOn()) Ads::Inst()->PurchaseAds();
}

// The season is checked again at the moment of purchase, because it may have ended since the view
// was last refreshed. False makes the caller skip the charge.
bool PurchaseBattlePass(const std::string& battlePassId) {
    if (!IsRunningSeason(battlePassId)) {
        Log::Error("Battlepass id is not equal to the current battlepass or it has ended");
        return false;
    }
    BattlePassManager::Instance()->BuyPremium();
    Log::Info("Premium battlepass purchased: {}", battlePassId);
    return true;
}

// The result tells ProcessPurchaseItem whether to go on. A battle pass is the one category that
// can be refused; the others report true.
bool Grant(const ShopItem& item) {
    switch (item.itemCategory) {
        case ShopItemCategory::Coins:
            CurrencyManager::Instance().AddCoins(item.value);
            Log::Info("Added {} coins", item.value);
            break;
        case ShopItemCategory::Gems:
            CurrencyManager::Instance().AddGems(item.value);
            Log::Info("Added {} gems", item.value);
            break;
        case ShopItemCategory::Skin: PurchaseSkin(item.skinMesh.Name); break;
        case ShopItemCategory::RemoveAd: RemoveAd(); break;
        case ShopItemCategory::BattlePass: return PurchaseBattlePass(item.battlePass->battlePassID);
        case ShopItemCategory::VIP: Log::Info("VIP purchased: {} days", item.vipDuration); break;
        case ShopItemCategory::None: break;
    }
    return true;
}

// Builds the text of the "purchased" event: the fields common to all items first, then at most one
// that depends on the category. Coins and gems share the key "value".
std::string CollectAnalytical(const ShopItem& item) {
    EventParameters parameters;
    // The price is the unrounded figure: an item priced 2.5 is reported as "2.5", though
    // WholePrice charges 2. The title follows the player's current language, so product_id is the
    // steadier key.
    parameters.Add("item_category", EnumName(item.itemCategory))
        .Add("payment_type", EnumName(item.paymentType))
        .Add("price", item.PriceText())
        .Add("item_type", EnumName(item.itemType))
        .Add("product_id", item.productId)
        .Add("title", item.LocalizedTitle());
    switch (item.itemCategory) {
        case ShopItemCategory::Coins:
        case ShopItemCategory::Gems: parameters.Add("value", std::to_string(item.value)); break;
        case ShopItemCategory::Skin: parameters.Add("skin_id", item.skinMesh.Name); break;
        case ShopItemCategory::BattlePass: parameters.Add("battlepass_id", item.battlePass->battlePassID); break;
        case ShopItemCategory::VIP: parameters.Add("vip_duration", std::to_string(item.vipDuration)); break;
        case ShopItemCategory::RemoveAd:
        case ShopItemCategory::None: break;
    }
    return parameters.Text();
}

void ShowMessage(const ShopItem& item, const LocalizedString& header, const LocalizedString& message) {
    MessageDialog::ShowLocalized({header, message, {}, {{ShopManager::ItemNameKey, item.LocalizedTitle()}}});
}

}  // namespace

// The charge comes after a successful grant, so a refused item, such as a pass whose season is
// over, costs nothing. The funds must therefore be checked beforehand.
void ShopManager::BuyProduct(const ShopItem& item) {
    if (IsPurchased(item) || HasAdsRemoval(item)) return;
    Log::Info("Payment type: {}", EnumName(item.paymentType));
    CurrencyManager& currency = CurrencyManager::Instance();
    // Rounded once, so that the sum checked and the sum charged are the same.
    const int price = item.WholePrice();
    switch (item.paymentType) {
        case PaymentType::Coins:
            if (!currency.CanAffordWithCoins(price)) return OnItemPurchaseFail(item, NotEnoughCoinsMessage);
            if (ProcessPurchaseItem(item)) currency.PurchaseWithCoins(price);
            break;
        case PaymentType::Gems:
            if (!currency.CanAffordWithGems(price)) return OnItemPurchaseFail(item, NotEnoughGemsMessage);
            if (ProcessPurchaseItem(item)) currency.PurchaseWithGems(price);
            break;
        case PaymentType::Free: ProcessPurchaseItem(item); break;
        case PaymentType::WatchAd: break;
    }
}

// Consumables are never recorded by ProcessPurchaseItem, and the type test keeps them for sale
// whatever the record holds.
bool ShopManager::IsPurchased(const ShopItem& shopItem) {
    return shopItem.itemType != ShopItemType::Consumable && LocalShopProvider::Contains(shopItem.productId);
}

// Not a plain query: it may grant a skin or the premium pass again, and BuyPremium raises
// OnBattlePassUpdated while this call is still running.
ShopItemState ShopManager::Refresh(const ShopItem& item) {
    const bool isPurchased = IsPurchased(item);
    if (HasAdsRemoval(item)) return ShopItemState::Purchased;
    if (item.itemCategory == ShopItemCategory::Skin) {
        if (OwnedSkins::PlayerHasSkin(item.skinMesh.Name)) return ShopItemState::Purchased;
        // Recorded as sold but absent from OwnedSkins, so it is granted again; the last line then
        // returns Purchased.
        if (isPurchased) PurchaseSkin(item.skinMesh.Name);
    } else if (item.itemCategory == ShopItemCategory::BattlePass) {
        // Tested before ownership, so a pass of another season is hidden even when it is on record
        // as bought. It also guards the uses of Instance below.
        if (!IsRunningSeason(item.battlePass->battlePassID)) return ShopItemState::Hidden;
        if (BattlePassManager::Instance()->HasPremiumPass()) return ShopItemState::Purchased;
        if (isPurchased) BattlePassManager::Instance()->BuyPremium();
    }
    return isPurchased ? ShopItemState::Purchased : ShopItemState::ForSale;
}

bool ShopManager::ShopHasSkin(std::string_view skinName) {
    if (skinName.empty()) {
        Log::Warning("Skin name is empty");
        return false;
    }
    // Without a ShopManager, as outside the menu scene, the answer is false. Items that OnCreate
    // dropped from the catalogue do not count either.
    return Instance() && std::ranges::any_of(Instance()->shopItems, [&](const Asset<ShopItem>& item) {
               return item->itemCategory == ShopItemCategory::Skin && item->skinMesh.Name == skinName;
           });
}

void ShopManager::OnCreate() {
    BecomeSceneInstance(*this, Instance());
    // Must happen before UIShop::OnCreate walks the list, or views would appear for items that are
    // not for sale.
    std::erase_if(shopItems, [](const Asset<ShopItem>& item) { return !item->canBePurchased; });
}

// Everything that follows a payment decision except the charge. A failed grant ends it before the
// record, the analytics event and the observers are reached.
bool ShopManager::ProcessPurchaseItem(const ShopItem& purchasedItem) {
    if (!Grant(purchasedItem)) {
        OnItemPurchaseFail(purchasedItem, SeasonOverMessage);
        return false;
    }
    // Recorded before OnItemPurchased is raised, so an observer that asks IsPurchased or Refresh
    // finds the item already bought.
    if (purchasedItem.itemType != ShopItemType::Consumable) LocalShopProvider::AddNewItem(purchasedItem.productId);
    AnalyticsManager::ReportEvent("purchased", CollectAnalytical(purchasedItem));
    OnItemPurchaseSuccess(purchasedItem, SuccessPurchaseMessage);
    OnItemPurchased().Raise(purchasedItem);
    return true;
}

// An item can switch off its message of success; a failure is always shown.
void ShopManager::OnItemPurchaseSuccess(const ShopItem& item, const LocalizedString& message) const {
    if (item.ShowSuccessMessage) ShowMessage(item, PurchaseSuccessfulHeaderMessage, message);
}

void ShopManager::OnItemPurchaseFail(const ShopItem& item, const LocalizedString& message) const {
    ShowMessage(item, PurchaseFailedHeaderMessage, message);
}

}  // namespace romp

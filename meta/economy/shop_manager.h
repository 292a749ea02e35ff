#pragma once

#include "meta/economy/shop_item.h"
#include "platform/engine/scene/component.h"

namespace romp {

/// How a view is to show an item.
enum class ShopItemState { ForSale, Purchased, Hidden };

/// Holds the shop's catalogue and carries out purchases. It goes with the menu scene.
class ShopManager final : public Component {
public:
    static constexpr const char* ItemNameKey = "ITEM_NAME";

    static inline PerEngine<Ref<ShopManager>> Instance;
    /// Raised after the grant and before the charge.
    static inline PerEngine<ObserverList<const ShopItem&>> OnItemPurchased;
    /// Tells the views of items to refresh.
    static inline PerEngine<ObserverList<>> OnStoreInitialized;

    /// The catalogue, in the order of showing.
    std::vector<Asset<ShopItem>> shopItems;
    LocalizedString TermFreeString;

    /// Grants and charges, or tells the player why not. A one-off item that is already bought is ignored, and so
    /// is a removal of ads that the player has.
    void BuyProduct(const ShopItem& item);
    static void InitializeUI() { OnStoreInitialized().Raise(); }

    /// Whether a one-off item is on record as bought.
    static bool IsPurchased(const ShopItem& shopItem);
    /// For the refresh of a view. A skin or a premium pass that was bought and has been lost is granted again.
    static ShopItemState Refresh(const ShopItem& item);
    static bool ShopHasSkin(std::string_view skinName);

    ROMP_FIELDS(shopItems, PurchaseSuccessfulHeaderMessage, PurchaseFailedHeaderMessage, SuccessPurchaseMessage,
                NotEnoughCoinsMessage, NotEnoughGemsMessage, SeasonOverMessage, TermFreeString)

private:
    void OnCreate() override;

    /// False when the item cannot be granted.
    bool ProcessPurchaseItem(const ShopItem& purchasedItem);
    void OnItemPurchaseSuccess(const ShopItem& item, const LocalizedString& message) const;
    void OnItemPurchaseFail(const ShopItem& item, const LocalizedString& message) const;

    LocalizedString PurchaseSuccessfulHeaderMessage;
    LocalizedString PurchaseFailedHeaderMessage;
    LocalizedString SuccessPurchaseMessage;
    LocalizedString NotEnoughCoinsMessage;
    LocalizedString NotEnoughGemsMessage;
    LocalizedString SeasonOverMessage;
};

}  // namespace romp

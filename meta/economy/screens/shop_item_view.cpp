/*
 * Keeps one shop entry in step with its ShopItem. ShopManager's OnStoreInitialized triggers
 * Refresh, which fills in the texts, icon and price and then applies the item's state. A click
 * passes the item to BuyProduct, and a completed purchase comes back through OnItemPurchased.
 */
#include "meta/economy/screens/shop_item_view.h"

#include "meta/economy/shop_manager.h"
#include "platform/base/log.h"

namespace romp {

void ShopItemView::OnCreate() {
    Listen(ShopManager::OnStoreInitialized(), &ShopItemView::Refresh);
    Listen(ShopManager::OnItemPurchased(), &ShopItemView::HandlePurchase);
    Listen(purchaseButton->OnClick, [this] { ShopManager::Instance()->BuyProduct(*Item); });
}

void ShopItemView::Refresh() {
    background->Tint = Item->color;
    itemImage->Sprite = Item->icon;
    titleText->SetTerm(Item->title);
    titleText->SetParameter(ShopItem::AmountParameterKey, std::to_string(Item->value));
    descriptionText->SetTerm(Item->description);
    descriptionText->Object().SetActive(!Item->description.IsEmpty());
    ShowPrice();

    // The state decides both whether the entry is seen and whether its button still works.
    const ShopItemState state = ShopManager::Refresh(*Item);
    Object().SetActive(state != ShopItemState::Hidden);
    ShowPurchased(state == ShopItemState::Purchased);
}

void ShopItemView::ShowPrice() {
    const PaymentType payment = Item->paymentType;
    purchaseButtonImage->Object().SetActive(payment != PaymentType::Free);
    // Free items get a translated term and no icon, so the sprite is left untouched.
    if (payment == PaymentType::Free) return purchaseButtonText->SetTerm(ShopManager::Instance()->TermFreeString);
    purchaseButtonImage->Sprite = payment == PaymentType::Coins  ? coinsIcon
                                  : payment == PaymentType::Gems ? gemsIcon
                                                                 : adIcon;
    purchaseButtonText->SetText("<size=120%>" + Item->PriceText());
}

void ShopItemView::ShowPurchased(bool isPurchased) {
    purchaseButton->Interactable = !isPurchased;
    purchasedPanel->SetActive(isPurchased);
}

void ShopItemView::HandlePurchase(const ShopItem& bought) {
    // Every view hears of every purchase, so other products are filtered out here. A consumable
    // keeps its button enabled because it can be bought again.
    if (bought.productId != Item->productId || Item->itemType == ShopItemType::Consumable) return;
    ShowPurchased(true);
    Log::Info("Button disabled");
}

}  // namespace romp

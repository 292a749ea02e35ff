/*
 * Holds the item, widgets and icons of a single shop entry, which listeners set up in OnCreate
 * keep up to date.
 */
#pragma once

#include "meta/economy/shop_item.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/graphics/label.h"
#include "platform/engine/ui/graphics/picture.h"

namespace romp {

/// Shows one item of the shop and sells it. It is filled in by ShopManager::InitializeUI.
class ShopItemView final : public Component {
public:
    // Must be set before the store is announced as initialised, since Refresh uses it without a
    // check.
    Asset<ShopItem> Item;

    ROMP_FIELDS(Item, background, itemImage, titleText, descriptionText, purchaseButton, purchaseButtonImage,
                purchaseButtonText, purchasedPanel, coinsIcon, gemsIcon, adIcon)

private:
    void OnCreate() override;

    void Refresh();
    void ShowPrice();
    void ShowPurchased(bool isPurchased);
    void HandlePurchase(const ShopItem& bought);

    Ref<Graphic> background;
    Ref<Picture> itemImage;
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Button> purchaseButton;
    Ref<Picture> purchaseButtonImage;
    Ref<Label> purchaseButtonText;
    Ref<SceneObject> purchasedPanel;
    // ShowPrice picks one of these three by payment type; free items use none.
    Sprite coinsIcon;
    Sprite gemsIcon;
    Sprite adIcon;
};

}  // namespace romp

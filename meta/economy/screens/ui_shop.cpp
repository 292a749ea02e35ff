/*
 * Clones the item template once per catalogue entry, so a ShopManager instance must exist before
 * this screen is created; each enabling then raises OnStoreInitialized.
 */
#include "meta/economy/screens/ui_shop.h"

#include "meta/economy/screens/shop_item_view.h"
#include "meta/economy/shop_manager.h"

namespace romp {

void UIShop::OnCreate() {
    for (const Asset<ShopItem>& item : ShopManager::Instance()->shopItems) {
        itemTemplate->Instantiate(itemContainer.Get(), [&](SceneObject& view) {
            view.Name = item->productId;
            Ref(view.Find<ShopItemView>())->Item = item;
        });
    }
}

void UIShop::OnEnable() { ShopManager::InitializeUI(); }

}  // namespace romp

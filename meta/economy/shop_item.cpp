/*
 * Turns an item's price into text or a whole charge, and checks the item's data.
 */
#include "meta/economy/shop_item.h"

#include <fmt/core.h>

#include <cmath>

namespace romp {

std::string ShopItem::PriceText() const { return fmt::format("{}", price); }

// In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
int ShopItem::WholePrice() const { return static_cast<int>(std::nearbyint(price)); }

void ShopItem::Validate(const Json& json) const {
    if (productId.empty()) json.Fail("needs a productId");
    // The ceiling keeps WholePrice within the range of int.
    if (price < 0 || price > 1e9f) json.Fail("price must be from 0 to 1000000000");
    if (itemCategory == ShopItemCategory::Skin && !skinMesh) json.Fail("a Skin needs a skinMesh");
    // ShopManager reads battlePass->battlePassID without a check of its own.
    if (itemCategory == ShopItemCategory::BattlePass && !battlePass) json.Fail("a BattlePass needs a battlePass");
}

}  // namespace romp

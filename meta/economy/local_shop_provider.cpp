#include "meta/economy/local_shop_provider.h"

#include "platform/engine/storage/json_record.h"

namespace romp {

std::vector<std::string> LocalShopProvider::GetData() {
    return LoadRecord<LocalShopItemIds>(LocalPurchasedItemsKey).value_or(LocalShopItemIds{}).itemIds;
}

bool LocalShopProvider::Contains(std::string_view itemId) { return std::ranges::count(GetData(), itemId) > 0; }

void LocalShopProvider::AddNewItem(const std::string& itemId) {
    if (Contains(itemId)) return;
    LocalShopItemIds record{GetData()};
    record.itemIds.push_back(itemId);
    StoreRecord(LocalPurchasedItemsKey, record);
}

}  // namespace romp

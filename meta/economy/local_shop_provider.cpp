#include "meta/economy/local_shop_provider.h"

#include "meta/services/damaged_record.h"
#include "platform/engine/storage/json_record.h"

namespace romp {

std::vector<std::string> LocalShopProvider::GetData() {
    LocalShopItemIds record = LoadRecord<LocalShopItemIds>(LocalPurchasedItemsKey).value_or(LocalShopItemIds{});
    // An item named in a text that could not be read was bought all the same, and before those listed now.
    const std::vector<std::string> restored =
        SalvageStrings(LocalPurchasedItemsKey, "itemIds",
                       [&](const std::string& id) { return std::ranges::count(record.itemIds, id) > 0; });
    if (!restored.empty()) {
        record.itemIds.insert(record.itemIds.begin(), restored.begin(), restored.end());
        StoreRecord(LocalPurchasedItemsKey, record);
    }
    return record.itemIds;
}

bool LocalShopProvider::Contains(std::string_view itemId) { return std::ranges::count(GetData(), itemId) > 0; }

void LocalShopProvider::AddNewItem(const std::string& itemId) {
    if (Contains(itemId)) return;
    LocalShopItemIds record{GetData()};
    record.itemIds.push_back(itemId);
    StoreRecord(LocalPurchasedItemsKey, record);
}

}  // namespace romp

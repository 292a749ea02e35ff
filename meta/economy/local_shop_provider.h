#pragma once

#include <string>
#include <vector>

#include "platform/base/fields.h"

namespace romp {

/// The record of the one-off items that have been bought, in the preferences.
class LocalShopProvider {
public:
    static constexpr std::string_view LocalPurchasedItemsKey = "LocalPurchasedItems";

    /// Product ids, in the order of buying.
    static std::vector<std::string> GetData();
    static bool Contains(std::string_view itemId);
    static void AddNewItem(const std::string& itemId);

private:
    struct LocalShopItemIds {
        std::vector<std::string> itemIds;

        ROMP_FIELDS(itemIds)
    };
};

}  // namespace romp

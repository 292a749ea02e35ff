#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/fields.h"
#include "platform/base/observer_list.h"
#include "platform/engine/scene/per_engine.h"

namespace romp {

/// One skin that the player owns.
struct PurchasedItem {
    std::string MeshName;
    bool IsPurchased = true;

    ROMP_FIELDS(MeshName, IsPurchased)
};

/// The owned skins, in the order of granting.
struct PurchasedItemsData {
    std::vector<PurchasedItem> Items;

    ROMP_FIELDS(Items)

    /// Null when the skin is not listed.
    const PurchasedItem* Find(std::string_view skinName) const;
};

/// The store of the skins that the player owns. Nothing is ever taken out of it.
class OwnedSkins {
public:
    static constexpr std::string_view PurchasedItemsKey = "PurchasedItems";

    /// Raised with the skin's id.
    static inline PerEngine<ObserverList<const std::string&>> OnItemPurchased;

    static PurchasedItemsData GetPurchasedItemsData();
    static bool IsPurchased(std::string_view skinName);
    /// As IsPurchased, but true when there is no skin to have.
    static bool PlayerHasSkin(std::optional<std::string_view> skinID);

    /// Grants a skin and raises OnItemPurchased. One that is already owned is logged as an error.
    static void PurchaseSkin(const std::string& skinName);
    /// The same with nothing raised.
    static void GrantQuietly(const std::string& skinName);
    /// Adds those of the skins that are not yet listed, and raises nothing.
    static void SavePurchasedItems(const std::vector<std::string>& skinNames);
};

}  // namespace romp

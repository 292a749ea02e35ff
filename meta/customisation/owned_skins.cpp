/*
 * Keeps the list of owned skins as one record in the preferences. Reads go through
 * GetPurchasedItemsData, which also brings back names salvaged from a damaged text, and grants go
 * through Append, which adds to that repaired list and stores it whole. Only PurchaseSkin
 * announces the grant.
 */
#include "meta/customisation/owned_skins.h"

#include "meta/services/damaged_record.h"
#include "platform/engine/storage/json_record.h"

namespace romp {
namespace {

bool RefuseIfOwned(std::string_view skinName) {
    if (!OwnedSkins::IsPurchased(skinName)) return false;
    Log::Error("Purchase already exists");
    return true;
}

void Append(const std::vector<std::string>& skinNames) {
    PurchasedItemsData owned = OwnedSkins::GetPurchasedItemsData();
    for (const std::string& name : skinNames) {
        // The list grows as the loop runs, so a name that comes twice in `skinNames` is stored
        // once.
        if (!owned.Find(name)) owned.Items.push_back({name});
    }
    StoreRecord(OwnedSkins::PurchasedItemsKey, owned);
}

/// A skin named in a text that could not be read was owned all the same, and granted before those listed now.
void RestoreSetAside(PurchasedItemsData& owned) {
    const std::vector<std::string> restored =
        SalvageStrings(OwnedSkins::PurchasedItemsKey, "MeshName",
                       [&](const std::string& name) { return owned.Find(name) != nullptr; });
    // This runs on each read of the list; leaving here keeps a plain read from writing to the
    // preferences.
    if (restored.empty()) return;
    std::vector<PurchasedItem> items;
    items.reserve(restored.size());
    for (const std::string& name : restored) items.push_back({name});
    // Goes in front to keep the order of granting: restored A and B with C listed give A, B, C.
    owned.Items.insert(owned.Items.begin(), items.begin(), items.end());
    StoreRecord(OwnedSkins::PurchasedItemsKey, owned);
}

}  // namespace

const PurchasedItem* PurchasedItemsData::Find(std::string_view skinName) const {
    const auto found = std::ranges::find(Items, skinName, &PurchasedItem::MeshName);
    return found == Items.end() ? nullptr : &*found;
}

PurchasedItemsData OwnedSkins::GetPurchasedItemsData() {
    PurchasedItemsData owned = LoadRecord<PurchasedItemsData>(PurchasedItemsKey).value_or(PurchasedItemsData{});
    RestoreSetAside(owned);
    return owned;
}

// Being listed is what counts; the item's own IsPurchased flag is not looked at.
bool OwnedSkins::IsPurchased(std::string_view skinName) { return GetPurchasedItemsData().Find(skinName) != nullptr; }

bool OwnedSkins::PlayerHasSkin(std::optional<std::string_view> skinID) {
    if (!skinID) return true;
    if (Preferences().GetString(PurchasedItemsKey) == "null") Log::Warning("Purchased Items Data is null");
    return IsPurchased(*skinID);
}

void OwnedSkins::PurchaseSkin(const std::string& skinName) {
    if (RefuseIfOwned(skinName)) return;
    Append({skinName});
    Log::Info("Purchase saved");
    // Raised after the store is written, so a listener that asks IsPurchased already finds the
    // skin.
    OnItemPurchased().Raise(skinName);
}

void OwnedSkins::GrantQuietly(const std::string& skinName) {
    if (!RefuseIfOwned(skinName)) SavePurchasedItems({skinName});
}

void OwnedSkins::SavePurchasedItems(const std::vector<std::string>& skinNames) {
    Append(skinNames);
    Log::Info("Purchased items saved: {}", Preferences().GetString(PurchasedItemsKey));
}

}  // namespace romp

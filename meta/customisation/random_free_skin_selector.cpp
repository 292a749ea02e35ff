/*
 * Draws a random skin from those that the player does not own. SelectAmong narrows the unowned
 * skins by the flag it is given and remembers its pick, which points into the catalogue and so
 * relies on that staying loaded.
 */
#include "meta/customisation/random_free_skin_selector.h"

#include "meta/customisation/owned_skins.h"
#include "platform/base/log.h"
#include "platform/engine/scene/random_source.h"

namespace romp {

std::vector<const VariantData*> RandomFreeSkinSelector::GetUnpurchasedItems(const PartDatabase& database) {
    // Loaded once for the whole search, since each call reads the stored record again.
    const PurchasedItemsData owned = OwnedSkins::GetPurchasedItemsData();
    std::vector<const VariantData*> skins;
    for (const PartData& part : database.parts) {
        for (const VariantData& skin : part.variants) {
            if (!owned.Find(skin.mesh.Name)) skins.push_back(&skin);
        }
    }
    return skins;
}

const VariantData* RandomFreeSkinSelector::SelectAmong(bool VariantData::*isOffered) {
    if (!partDatabase || partDatabase->parts.empty()) {
        Log::Error("Part Database is empty.");
        return nullptr;
    }
    std::vector<const VariantData*> skins = GetUnpurchasedItems(*partDatabase);
    if (skins.empty()) {
        Log::Warning("Unpurchased items list is empty.");
        return nullptr;
    }
    std::erase_if(skins, [&](const VariantData* skin) { return !(skin->*isOffered); });
    // Tested apart from the check above, so that the log tells "owns everything" from "the rest is
    // not offered".
    if (skins.empty()) {
        Log::Warning("Unpurchased items list, that can be unlocked for ad is empty.");
        return nullptr;
    }
    // The size is passed as the upper bound, so this relies on Integer leaving it out: three skins
    // need 0 to 2.
    return selectedVariant = skins[RandomNumbers().Integer(0, static_cast<int>(skins.size()))];
}

}  // namespace romp

#pragma once

#include "meta/customisation/part_database.h"
#include "platform/engine/scene/component.h"

namespace romp {

/// Picks a skin that the player does not own, to be given away. When there is none it logs why, gives null and keeps
/// its previous pick.
class RandomFreeSkinSelector final : public Component {
public:
    static std::vector<const VariantData*> GetUnpurchasedItems(const PartDatabase& database);

    /// Among the skins that an ad may unlock.
    const VariantData* SelectRandomVariant() { return SelectAmong(&VariantData::isAdUnlockable); }
    const VariantData* SelectRandomVariantForCheckpoints() { return SelectAmong(&VariantData::isRewardForCheckpoints); }
    /// The last pick, or else a new one for an ad.
    const VariantData* GetSelectedVariant() { return selectedVariant ? selectedVariant : SelectRandomVariant(); }

    ROMP_FIELDS(partDatabase)

private:
    const VariantData* SelectAmong(bool VariantData::*isOffered);

    Asset<PartDatabase> partDatabase;
    const VariantData* selectedVariant = nullptr;
};

}  // namespace romp

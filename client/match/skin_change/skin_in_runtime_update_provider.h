#pragma once

#include "meta/customisation/outfit.h"
#include "platform/engine/scene/component.h"

namespace romp {

/// Puts a skin that was won during a match on the stored look. It draws nothing itself.
class SkinInRuntimeUpdateProvider final : public Component {
public:
    /// Raised once the new look is saved.
    ObserverList<> OnChanged;

    ROMP_FIELDS(partDatabase)

    /// Does nothing for what is not a record of the catalogue.
    void SetNewPart(const VariantData* variantData) {
        if (partDatabase->PartDataByVariantData(variantData) && outfit.WearSkin(variantData->mesh.Name))
            OnChanged.Raise();
    }

private:
    void OnCreate() override { outfit = LoadParts(*partDatabase, DefaultPartsOrder()); }

    Asset<PartDatabase> partDatabase;
    Outfit outfit;
};

}  // namespace romp

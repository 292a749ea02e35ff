#pragma once

#include <span>

#include "meta/customisation/part_database.h"

namespace romp {

class SceneObject;
struct Material;

/// A skin as one view of a character knows it, with its price and colour worked out.
struct Variant {
    SkinMesh Mesh;
    romp::Color Color;  ///< The background of its button.
    romp::Price Price;
    bool IsPurchased = false;  ///< Left to the view to fill in.
    Sprite Icon;
    bool CanBePurchased = true;
    VariantType Type = VariantType::Common;
};

/// One slot of one view. It cannot be copied, since the selection points into its variants.
struct Part {
    explicit Part(const PartData& data);
    Part(Part&&) = default;
    Part& operator=(Part&&) = default;

    PartType Type;
    PartStatus Status;
    bool IsEnabled = false;
    int VariantIndex = 0;
    Variant* SelectedVariant = nullptr;
    std::vector<Variant> Variants;

    /// Null when the slot has no such skin.
    Variant* FindVariant(std::string_view skinName);

    /// Does nothing for an index that is out of range, and never enables the slot.
    void SelectVariant(int index);
    void EnableAndSelect(Variant& variant);
    void Disable();
};

/// The slots of one view of a character, and the rules of dressing that all views share.
struct Outfit {
    std::vector<Part> Parts;

    /// Null when the view has no such slot.
    Part* Find(PartType type);

    /// Puts a variant on its slot, or with null clears the slot. A full-body skin and the garments exclude each other:
    /// any change of the FullBody slot strips all but the body, and any other skin takes the full-body skin off.
    /// False, with nothing changed, when there is no such slot.
    bool ApplyPart(PartType type, Variant* variant);

    /// Puts on the stored look. A slot for which that names no known skin stays as it is.
    void LoadModelData();
    void SaveModelData() const;

    /// ApplyPart on the look as it is stored now, which is then saved.
    bool ApplyToSavedLook(PartType type, Variant* variant);
    /// The same for a skin's id, and the menu character is redrawn. False when no slot has that skin.
    bool WearSkin(std::string_view skinName);

    /// Gives the mesh of each slot to the active SkinnedModels below `model` that are named after it: "Hat",
    /// "Hat_Left".
    void DrawMesh(SceneObject& model, const Asset<Material>& material) const;
};

/// A bare outfit with a slot for each type of `order` that the catalogue has.
Outfit LoadParts(const PartDatabase& database, std::span<const PartType> order);

}  // namespace romp

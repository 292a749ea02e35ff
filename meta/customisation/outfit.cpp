/*
 * Dresses one view of a character and carries its look to and from the store. LoadParts builds the
 * slots from the catalogue, LoadModelData puts the stored look on them, ApplyPart changes one slot
 * under the rules of dressing, and DrawMesh hands the result to the model. ApplyToSavedLook chains
 * these steps for callers that want a change stored at once.
 */
#include "meta/customisation/outfit.h"

#include "meta/customisation/character_skin_saver.h"
#include "meta/customisation/skin_appliers.h"
#include "platform/engine/render/animation/figure.h"

namespace romp {
namespace {

Variant VariantOf(const VariantData& skin, const PartData& slot) {
    const bool isElite = skin.type == VariantType::Elite;
    // Only the currency of the skin's type counts. An Elite skin priced at 500 coins and 0
    // crystals takes the slot's whole default, so with a default of {1000, 50} it costs 50
    // crystals and its 500 coins are dropped.
    const bool hasOwnPrice = (isElite ? skin.price.Crystals : skin.price.Coins) != 0;
    const Price defaultPrice = isElite ? slot.DefaultElitePrice : slot.DefaultCommonPrice;
    return {
        .Mesh = skin.mesh,
        .Color = isElite ? slot.EliteSkinBackgroundColor : slot.CommonSkinBackgroundColor,
        .Price = hasOwnPrice ? skin.price : defaultPrice,
        .Icon = skin.icon,
        .CanBePurchased = skin.CanBePurchased,
        .Type = skin.type,
    };
}

}  // namespace

Part::Part(const PartData& data) : Type(data.partType), Status(data.partStatus) {
    // The selection points into this vector, so nothing may be added to it once a variant is
    // selected. Moving the Part hands over the vector's buffer, which keeps such pointers good.
    for (const VariantData& skin : data.variants) Variants.push_back(VariantOf(skin, data));
}

Variant* Part::FindVariant(std::string_view skinName) {
    const auto found = std::ranges::find_if(Variants, [&](const Variant& one) { return one.Mesh.Name == skinName; });
    return found == Variants.end() ? nullptr : &*found;
}

void Part::SelectVariant(int index) {
    if (index < 0 || index >= std::ssize(Variants)) return;
    VariantIndex = index;
    SelectedVariant = &Variants[index];
}

void Part::EnableAndSelect(Variant& variant) {
    // Matched by address, not by name: a variant that lives outside this slot is selected all the
    // same, with index -1.
    const auto own = std::ranges::find_if(Variants, [&](const Variant& one) { return &one == &variant; });
    VariantIndex = own == Variants.end() ? -1 : static_cast<int>(own - Variants.begin());
    SelectedVariant = &variant;
    IsEnabled = true;
}

void Part::Disable() {
    VariantIndex = -1;
    SelectedVariant = nullptr;
    IsEnabled = false;
}

Part* Outfit::Find(PartType type) {
    const auto found = std::ranges::find(Parts, type, &Part::Type);
    return found == Parts.end() ? nullptr : &*found;
}

bool Outfit::ApplyPart(PartType type, Variant* variant) {
    Part* slot = Find(type);
    if (!slot) return false;
    if (variant) {
        slot->EnableAndSelect(*variant);
    } else {
        slot->Disable();
    }

    for (Part& other : Parts) {
        const bool isFullBody = other.Type == PartType::FullBody;
        const bool isGarment = !isFullBody && other.Type != PartType::Body;
        // Clearing Hat passes null and leaves a full-body skin on, while putting on a hat or a
        // Body skin takes it off. Clearing FullBody still strips the garments.
        if (type == PartType::FullBody ? isGarment : variant && isFullBody) other.Disable();
    }
    return true;
}

void Outfit::LoadModelData() {
    for (const SavedPartData& entry : CharacterSkinSaver::Load().Parts) {
        Part* slot = Find(entry.Type);
        Variant* variant = slot ? slot->FindVariant(entry.MeshName) : nullptr;
        if (!variant) continue;
        slot->SelectedVariant = variant;
        slot->IsEnabled = entry.IsEnabled;
    }
}

void Outfit::SaveModelData() const {
    SavedCharacterData look;
    for (const Part& slot : Parts)
        look.Parts.push_back({slot.Type, slot.IsEnabled, slot.SelectedVariant ? slot.SelectedVariant->Mesh.Name : ""});
    CharacterSkinSaver::Save(look);
}

bool Outfit::ApplyToSavedLook(PartType type, Variant* variant) {
    if (!Find(type)) return false;
    // LoadModelData skips an entry that names no known skin, so without this such a slot would
    // keep what the view had on, and that would then be saved.
    for (Part& slot : Parts) slot.Disable();
    LoadModelData();
    ApplyPart(type, variant);
    SaveModelData();
    return true;
}

bool Outfit::WearSkin(std::string_view skinName) {
    const auto slot = std::ranges::find_if(Parts, [&](Part& one) { return one.FindVariant(skinName) != nullptr; });
    if (slot == Parts.end()) return false;
    ApplyToSavedLook(slot->Type, slot->FindVariant(skinName));
    MainMenuSkinProvider::TryManualUpdateView();
    return true;
}

void Outfit::DrawMesh(SceneObject& model, const Asset<Material>& material) const {
    for (SkinnedModel* piece : model.FindAllBelow<SkinnedModel>()) {
        const std::string_view name = piece->Object().Name;
        // In "Hat_Left" the underscore is at 3, which gives "Hat". Without an underscore find
        // returns npos and substr keeps the whole name.
        const auto slot = std::ranges::find(Parts, name.substr(0, name.find('_')),
                                            [](const Part& one) { return EnumName(one.Type); });
        if (slot == Parts.end()) continue;
        // A slot that is not worn gets a null mesh, which clears what was drawn before, and its
        // shape is never asked for here.
        piece->Mesh = slot->IsEnabled && slot->SelectedVariant ? slot->SelectedVariant->Mesh.Shape() : nullptr;
        piece->Material = material;
    }
}

Outfit LoadParts(const PartDatabase& database, std::span<const PartType> order) {
    Outfit outfit;
    for (const PartType type : order) {
        const auto data = std::ranges::find(database.parts, type, &PartData::partType);
        // A type that `order` repeats gets one slot, so Find has no second one to miss.
        if (data != database.parts.end() && !outfit.Find(type)) outfit.Parts.emplace_back(*data);
    }
    return outfit;
}

}  // namespace romp

/*
 * Checks the catalogue of skins as it is read, and looks skins up in it afterwards. A mesh name is
 * tested against its recipe file at reading, while its shape is loaded only through Shape.
 */
#include "meta/customisation/part_database.h"

#include "platform/engine/render/mesh/mesh_recipe.h"

namespace romp {

std::vector<PartType> DefaultPartsOrder() {
    std::vector<PartType> order;
    order.reserve(EnumEntries<PartType>.size());
    for (const auto& entry : EnumEntries<PartType>) order.push_back(entry.Value);
    return order;
}

Asset<Mesh> SkinMesh::Shape() const { return *this ? Assets().Load<Mesh>("skins/" + Name) : nullptr; }

void FromJson(const Json& json, SkinMesh& skin) {
    skin = {};
    if (json.IsNull()) return;
    skin.Name = json.AsString();
    try {
        // The recipe is parsed for its errors alone and the result dropped, so a broken skin fails
        // with the catalogue and not when it is first drawn.
        ReadJsonAs<MeshRecipe>(Assets().ReadExpanded("models/skins/" + skin.Name + ".json"));
    } catch (const JsonError& error) {
        json.Fail(error.what());
    }
}

const VariantData* PartDatabase::VariantDataByName(std::string_view skinName) const {
    for (const PartData& part : parts) {
        for (const VariantData& variant : part.variants) {
            if (variant.mesh.Name == skinName) return &variant;
        }
    }
    return nullptr;
}

const PartData* PartDatabase::PartDataByVariantData(const VariantData* variant) const {
    for (const PartData& part : parts) {
        // Compares addresses, so a copy of a record belongs to no slot.
        if (std::ranges::any_of(part.variants, [&](const VariantData& own) { return &own == variant; })) return &part;
    }
    return nullptr;
}

void PartDatabase::Validate(const Json& json) const {
    for (const PartData& part : parts) {
        for (const VariantData& variant : part.variants) {
            if (!variant.mesh) json.Fail("a variant of \"" + part.name + "\" has no mesh");
            // The lookup returns the first match, so the second of two skins with one name finds
            // the other's address and is refused.
            if (VariantDataByName(variant.mesh.Name) != &variant) json.Fail(variant.mesh.Name + " is listed twice");
        }
    }
}

}  // namespace romp

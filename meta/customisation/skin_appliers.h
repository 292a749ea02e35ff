#pragma once

#include "meta/customisation/outfit.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/component.h"
#include "simulation/model/team.h"

namespace romp {

/// Dresses the model on its object. All appliers share one set of slots, so a slot that a look does not name keeps
/// what the previous look left there.
class AvatarSkinApplier final : public Component {
public:
    /// The player's look, as it is sent to peers.
    static std::string GetJsonData();

    /// Draws the player's look, with no team.
    void UpdateSkin();
    /// The text may be a peer's. One that cannot be read is logged, and the model stays as it is.
    void ApplySkinFromJson(std::string_view jsonData, Team team);
    /// Always a body, and each other slot half of the time.
    void GenerateRandomSkin(Team team);
    void DrawMesh(Team team);

    ROMP_FIELDS(material, blueTeamMaterial, redTeamMaterial, applyOnStart, partDatabase, partsOrder)

private:
    void OnCreate() override;
    void Start() override;
    /// Logs when it is not.
    bool IsInitialized() const;

    static inline PerEngine<std::optional<Outfit>> parts;

    Asset<Material> material;
    Asset<Material> blueTeamMaterial;
    Asset<Material> redTeamMaterial;
    bool applyOnStart = false;
    Asset<PartDatabase> partDatabase;
    std::vector<PartType> partsOrder = DefaultPartsOrder();
};

/// Lets any screen have the menu character redrawn.
class MainMenuSkinProvider final : public Component {
public:
    static inline PerEngine<Ref<MainMenuSkinProvider>> Instance;

    /// Does nothing where there is no menu.
    static void TryManualUpdateView();

    ROMP_FIELDS(avatarSkinApplier)

private:
    void OnCreate() override;

    Ref<AvatarSkinApplier> avatarSkinApplier;
};

/// How the menu's windows put a skin that they have granted on the player. It draws nothing itself.
class MenuSkinApplier final : public Component {
public:
    const PartDatabase& Database() const { return *partDatabase; }

    /// Changes the stored look. `variant` is one of its own Parts, or null.
    void ApplyPart(PartType partType, Variant* variant) { Parts.ApplyToSavedLook(partType, variant); }
    /// The same for a skin of the catalogue, and the menu character is redrawn.
    void Wear(const VariantData& skin) { Parts.WearSkin(skin.mesh.Name); }

    Outfit Parts;

    ROMP_FIELDS(partDatabase, partsOrder)

private:
    void OnCreate() override;

    Asset<PartDatabase> partDatabase;
    std::vector<PartType> partsOrder = DefaultPartsOrder();
};

}  // namespace romp

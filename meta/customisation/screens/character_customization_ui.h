#pragma once

#include "meta/customisation/owned_skins.h"
#include "meta/customisation/screens/shop_part.h"
#include "meta/customisation/skin_appliers.h"
#include "platform/engine/render/camera/camera.h"
#include "platform/engine/scene/object_template.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/graphics/label.h"

namespace romp {

/// The skin shop. A skin that the player owns is worn and saved as soon as it is clicked. Any other is only tried on
/// the preview, and the screen says how to get it.
class CharacterCustomizationUI final : public Component, public OwnedSkins {
public:
    /// Buys the skin that is being tried on, and wears it.
    void BuySelectedPart();

    ROMP_FIELDS(menuAvatarSkinApplier, partDatabase, material, cameraPivot, renderCamera, characterInstance,
                characterImage, categoryButtonsParent, partsButtonsParent, categoryButtonTemplate, partButtonTemplate,
                buyForCoinsButton, buyForCrystalsButton, buyForCoinsButtonText, buyForCrystalsButtonText,
                getInBattlePassButton, getInDailyRewardButton, getInShopButton, partsOrder)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void CreateRenderTexture();
    void CreateCategoryButtons();
    Sprite IconOf(PartType type) const;

    /// Starts afresh from what is stored, and lists the skins of one slot.
    void ShowParts(PartType type);
    void LoadPurchasedItems();
    void ApplyDefaultItems();
    /// Drops whatever is being tried on.
    void LoadModelData();
    void AddPartButton(const Part& slot, Variant* variant);

    /// A click on a skin's button; `variant` is null for none.
    void ApplyPart(PartType type, Variant* variant, ShopPart& partButton);
    void SelectVariantItemUI(const ShopPart& partButton);
    /// The ways to get a skin; with null, none.
    void ShowActionButtons(const Variant* wanted);
    void SaveOwnedVariants() const;
    void DrawMesh() const { parts.DrawMesh(*characterInstance, material); }

    Ref<AvatarSkinApplier> menuAvatarSkinApplier;
    Asset<PartDatabase> partDatabase;
    Asset<Material> material;
    Ref<SceneObject> cameraPivot;  ///< Holds the preview and its camera; active only along with the screen.
    Ref<Camera> renderCamera;
    Ref<SceneObject> characterInstance;
    Ref<Picture> characterImage;
    Ref<SceneObject> categoryButtonsParent;
    Ref<SceneObject> partsButtonsParent;
    Asset<ObjectTemplate> categoryButtonTemplate;
    Asset<ObjectTemplate> partButtonTemplate;
    Ref<Button> buyForCoinsButton;
    Ref<Button> buyForCrystalsButton;
    Ref<Label> buyForCoinsButtonText;
    Ref<Label> buyForCrystalsButtonText;
    Ref<SceneObject> getInBattlePassButton;
    Ref<SceneObject> getInDailyRewardButton;
    Ref<SceneObject> getInShopButton;
    std::vector<PartType> partsOrder = DefaultPartsOrder();

    Outfit parts;
    PartType shownType = PartType::Hair;
    Variant* selectedVariant = nullptr;  ///< Being tried on.
    Ref<SceneObject> selectedCategoryButton;
    Ref<SceneObject> selectedPartButton;
    /// They point into `parts`, so they end when it is rebuilt.
    std::vector<Subscription> partClicks;
};

}  // namespace romp

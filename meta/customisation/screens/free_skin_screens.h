#pragma once

#include "meta/customisation/skin_appliers.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/graphics/picture.h"

namespace romp {

/// The menu's button for the free skin. It is there while a rewarded ad is ready, and presses itself as it appears.
class UIFreeSkinButton final : public Component {
public:
    ROMP_FIELDS(button, buttonIcon)

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

    void UpdateVisibility();

    Ref<Button> button;
    Ref<Picture> buttonIcon;
};

/// The window that offers the free skin. It stays shut when there is none.
class UIFreeSkinModal final : public Component {
public:
    ROMP_FIELDS(panelImage, button, successPanel)

private:
    void OnCreate() override;
    void OnEnable() override;
    /// The offer can be drawn anew while the window is open.
    void LateUpdate() override { ShowOffer(); }

    void ShowOffer();

    Ref<Picture> panelImage;
    Ref<Button> button;
    Ref<SceneObject> successPanel;
};

/// Fills the window that follows a free skin, and puts that skin on. It must be active before the window is.
class UIFreeSkinSuccessModal final : public Component {
public:
    ROMP_FIELDS(panelImage, applyButton, cancelButton, thanksButton, applyOfferLabel, menuSkinApplier)

private:
    void OnCreate() override;

    void ShowSkin(const VariantData& variant);
    void Apply();
    void ShowQuestion(bool isAsking);

    Ref<Picture> panelImage;
    Ref<Button> applyButton;
    Ref<SceneObject> cancelButton;
    Ref<SceneObject> thanksButton;
    Ref<SceneObject> applyOfferLabel;
    Ref<MenuSkinApplier> menuSkinApplier;
    const VariantData* selectedVariant = nullptr;
};

}  // namespace romp

#pragma once

#include "meta/customisation/skin_appliers.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/graphics/picture.h"

namespace romp {

/// A skin for players who installed the game to get it, once for each installation.
class UIThanksForInstalling final : public Component {
public:
    static inline PerEngine<Ref<UIThanksForInstalling>> Instance;

    /// For whatever tells the app what the player came for. Only the gift's name, in any letter case, has an effect.
    void AddFreeSkin(std::string skinName);

    ROMP_FIELDS(giftName, window, skinApplier, freeSkinMesh, applyButton, skinImage)

private:
    void OnCreate() override;

    /// False when there is no gift to give.
    bool ClaimGift();
    void OnApplyButtonClicked();

    std::string giftName;  ///< In lower case.
    Ref<SceneObject> window;
    Ref<MenuSkinApplier> skinApplier;
    SkinMesh freeSkinMesh;
    Ref<Button> applyButton;
    Ref<Picture> skinImage;
    const VariantData* selectedVariant = nullptr;
};

}  // namespace romp

#pragma once

#include "meta/customisation/outfit.h"
#include "platform/engine/ui/graphics/picture.h"

namespace romp {

/// One button of the skin shop: a skin, or none.
class ShopPart final : public Component {
public:
    /// `variant` is null for the button that clears the slot.
    void Show(const Variant* variant, const Sprite& slotIcon);
    void SetApplied(bool applied) { equippedImage->SetActive(applied); }
    void Unlock() { LockedImage->SetActive(false); }

    ROMP_FIELDS(background, image, slotImage, unlinkImage, equippedImage, LockedImage)

private:
    Ref<Graphic> background;
    Ref<Picture> image;
    Ref<Picture> slotImage;
    Ref<SceneObject> unlinkImage;
    Ref<SceneObject> equippedImage;
    Ref<SceneObject> LockedImage;
};

}  // namespace romp

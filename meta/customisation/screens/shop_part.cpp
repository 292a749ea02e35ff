/*
 * Fills in one skin shop button, or shows the unlink image when there is no variant.
 */
#include "meta/customisation/screens/shop_part.h"

namespace romp {

void ShopPart::Show(const Variant* variant, const Sprite& slotIcon) {
    unlinkImage->SetActive(!variant);
    image->Object().SetActive(variant != nullptr);
    LockedImage->SetActive(variant && !variant->IsPurchased);
    // Without a variant, the tint and sprites keep their earlier values.
    if (!variant) return;
    background->Tint = variant->Color;
    image->Sprite = variant->Icon;
    slotImage->Sprite = slotIcon;
}

}  // namespace romp

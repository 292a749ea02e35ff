/*
 * Gives one free skin when the app is told the matching gift name, and opens a window from which
 * it can be put on at once. A stored flag limits the gift to one claim.
 */
#include "client/front_end/extras/ui_thanks_for_installing.h"

#include "meta/customisation/owned_skins.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/storage/preference_store.h"

namespace romp {
namespace {

constexpr std::string_view FirstSkinClaimedKey = "Menu_FirstSkinClaimed";

bool IsFirstSkinClaimed() { return Preferences().GetInt(FirstSkinClaimedKey) != 0; }

}  // namespace

void UIThanksForInstalling::AddFreeSkin(std::string skinName) {
    for (char& letter : skinName) {
        // Only the letters A to Z are changed, which is enough to match a gift name kept in lower
        // case.
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    // The window opens only on a successful claim; a repeated name hides it.
    if (skinName == giftName) window->SetActive(ClaimGift());
}

void UIThanksForInstalling::OnCreate() {
    // The first instance stays in charge, and a later one does not listen to the button.
    if (Instance()) return;
    Instance() = this;
    if (!skinApplier) skinApplier = Scenes().Find<MenuSkinApplier>();
    Listen(applyButton->OnClick, &UIThanksForInstalling::OnApplyButtonClicked);
}

bool UIThanksForInstalling::ClaimGift() {
    if (IsFirstSkinClaimed()) return false;
    // Looked up before anything is stored, so that a mesh unknown to the database does not use up
    // the gift.
    selectedVariant = skinApplier->Database().VariantDataByName(freeSkinMesh.Name);
    if (!selectedVariant) return false;
    OwnedSkins::PurchaseSkin(freeSkinMesh.Name);
    Preferences().SetInt(FirstSkinClaimedKey, 1);
    skinImage->Sprite = selectedVariant->icon;
    return true;
}

void UIThanksForInstalling::OnApplyButtonClicked() {
    if (selectedVariant) skinApplier->Wear(*selectedVariant);
    applyButton->Object().SetActive(false);
    window->SetActive(false);
}

}  // namespace romp

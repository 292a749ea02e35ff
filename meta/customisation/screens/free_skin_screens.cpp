/*
 * Links three pieces of menu UI to FreeSkinManager, whose events and current offer drive them. The
 * button shows itself while a rewarded ad is ready, and the offer window asks for the skin through
 * BuyFreeSkin. When OnRandomSkinReceived is raised, the offer window opens successPanel and closes
 * itself, while the success window remembers the skin until the player answers whether to wear it.
 */
#include "meta/customisation/screens/free_skin_screens.h"

#include "meta/customisation/free_skin_manager.h"
#include "meta/services/ads/ads.h"
#include "platform/base/log.h"
#include "platform/engine/scene/scene_manager.h"

namespace romp {
namespace {

bool IsAdReady() { return Ads::Inst() && Ads::Inst()->IsReadyRewarded(); }

void CheckPanelImage(const Ref<Picture>& image) {
    if (!image) Log::Error("Free skin panel image is null");
}

void ShowIcon(const Ref<Picture>& image, const VariantData& skin) {
    if (image) image->Sprite = skin.icon;
}

}  // namespace

void UIFreeSkinButton::OnCreate() {
    Listen(FreeSkinManager::OnRandomSkinSelected(), [this](const VariantData& skin) { ShowIcon(buttonIcon, skin); });
    Listen(FreeSkinManager::OnRandomSkinNotExists(), [this] { Object().Destroy(); });
}

// Becoming active through UpdateVisibility leads here, and raising OnClick runs the button's
// listeners as a tap would. The ad is checked again because the object can also be enabled before
// one is ready.
void UIFreeSkinButton::OnEnable() {
    if (button && IsAdReady()) button->OnClick.Raise();
}

void UIFreeSkinButton::Start() {
    if (!button) Log::Error("Free skin button is null");
    if (!buttonIcon) Log::Error("Free skin button icon is null");
    // With no ads service there is nothing to listen to, and the call below then hides the button.
    if (Ads::Inst()) Listen(Ads::Inst()->OnRewardedAdLoaded, &UIFreeSkinButton::UpdateVisibility);
    UpdateVisibility();
}

void UIFreeSkinButton::UpdateVisibility() { Object().SetActive(IsAdReady()); }

void UIFreeSkinModal::OnCreate() {
    CheckPanelImage(panelImage);
    if (!button) return Log::Error("Watch ad button is null");
    Listen(button->OnClick, [] { FreeSkinManager::BuyFreeSkin(); });
}

void UIFreeSkinModal::OnEnable() {
    ListenWhileEnabled(FreeSkinManager::OnRandomSkinReceived(), [this](const VariantData&) {
        successPanel->SetActive(true);
        Object().SetActive(false);
    });
    // Comes last because it may deactivate this object at once, when there is no offer.
    ShowOffer();
}

void UIFreeSkinModal::ShowOffer() {
    if (const VariantData* offer = FreeSkinManager::CurrentFreeSkin()) {
        ShowIcon(panelImage, *offer);
    } else {
        Object().SetActive(false);
    }
}

void UIFreeSkinSuccessModal::OnCreate() {
    CheckPanelImage(panelImage);
    if (!menuSkinApplier) menuSkinApplier = Scenes().Find<MenuSkinApplier>();
    Listen(FreeSkinManager::OnRandomSkinReceived(), &UIFreeSkinSuccessModal::ShowSkin);
    Listen(applyButton->OnClick, &UIFreeSkinSuccessModal::Apply);
}

void UIFreeSkinSuccessModal::ShowSkin(const VariantData& variant) {
    // Only the address is kept, so the skin must stay alive until Apply has used it.
    selectedVariant = &variant;
    ShowIcon(panelImage, variant);
    ShowQuestion(true);
}

void UIFreeSkinSuccessModal::Apply() {
    if (selectedVariant) menuSkinApplier->Wear(*selectedVariant);
    ShowQuestion(false);
}

void UIFreeSkinSuccessModal::ShowQuestion(bool isAsking) {
    applyButton->Object().SetActive(isAsking);
    cancelButton->SetActive(isAsking);
    applyOfferLabel->SetActive(isAsking);
    thanksButton->SetActive(!isAsking);
}

}  // namespace romp

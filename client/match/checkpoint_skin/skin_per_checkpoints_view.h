#pragma once

#include "client/match/checkpoint_skin/skin_icon_reveal.h"
#include "client/match/checkpoint_skin/skin_per_checkpoints_provider.h"
#include "meta/services/ads/ad_providers.h"
#include "platform/engine/ui/controls/button.h"

namespace romp {

/// The window that shows the checkpoint skin being revealed, offers it for an ad, and asks whether to wear it.
class SkinPerCheckpointsView final : public Component {
public:
    /// The controls of its three states.
    struct ButtonsBlock {
        Ref<Button> ContinueButton;
        Ref<Button> DenyButton;
        Ref<Button> TakeSkinButton;
        Ref<Label> OfferToUse;
        Ref<Button> UseNewSkinButton;
        Ref<Button> DontUseNewSkinButton;

        ROMP_FIELDS(ContinueButton, DenyButton, TakeSkinButton, OfferToUse, UseNewSkinButton, DontUseNewSkinButton)

        void SetContinueState() const { ShowOnly({ContinueButton}); }
        void SetOfferState() const { ShowOnly({DenyButton, TakeSkinButton}); }
        void SetUseChooseState() const { ShowOnly({OfferToUse, UseNewSkinButton, DontUseNewSkinButton}); }

    private:
        void ShowOnly(std::initializer_list<Ref<Component>> shown) const;
    };

    void Show();
    void Hide();

    ROMP_FIELDS(skinIconReveal, buttonsBlock)

private:
    void Start() override;
    void UpdateView();
    void Continue();
    void TakeSkin();
    void DenySkin();
    void UseSkin() { KeepSkin(true); }
    void DontUseSkin() { KeepSkin(false); }
    void KeepSkin(bool wear);

    Ref<SkinIconReveal> skinIconReveal;
    ButtonsBlock buttonsBlock;
    InterstitialAdProvider continueInterstitialAdProvider;
    InterstitialAdProvider denyInterstitialAdProvider;
    RewardedAdProvider takeSkinRewardedAdProvider;
    Ref<SkinPerCheckpointsProvider> provider;
    bool isPaidFor = false;  ///< From the end of the ad until the player has said whether to wear the skin.
};

}  // namespace romp

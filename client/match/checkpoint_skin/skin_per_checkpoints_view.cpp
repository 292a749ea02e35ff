/*
 * Drives the window from the provider's CanBeShow to the player's answer. While the count is not
 * full there is only a continue button; once full, the player can deny the skin or take it.
 * TakeSkin grants it and switches to the question of wearing it, and KeepSkin closes that
 * question. The first three buttons only present an ad, and their actions run as the ad providers'
 * handlers.
 */
#include "client/match/checkpoint_skin/skin_per_checkpoints_view.h"

#include <algorithm>

#include "client/match/windows/match_windows.h"
#include "meta/services/analytics/analytics_manager.h"
#include "platform/engine/scene/scene_manager.h"

namespace romp {

void SkinPerCheckpointsView::ButtonsBlock::ShowOnly(std::initializer_list<Ref<Component>> shown) const {
    ForEachField(*this, [&](std::string_view, const Ref<Component>& control) {
        control->Object().SetActive(std::ranges::count(shown, control) > 0);
    });
}

void SkinPerCheckpointsView::Start() {
    provider = Scenes().Find<SkinPerCheckpointsProvider>();
    Listen(provider->CanBeShow, &SkinPerCheckpointsView::Show);

    continueInterstitialAdProvider.Handler = [this] { Continue(); };
    denyInterstitialAdProvider.Handler = [this] { DenySkin(); };
    takeSkinRewardedAdProvider.Handler = [this] { TakeSkin(); };
    Listen(buttonsBlock.ContinueButton->OnClick, [this] { continueInterstitialAdProvider.Present(); });
    Listen(buttonsBlock.DenyButton->OnClick, [this] { denyInterstitialAdProvider.Present(); });
    Listen(buttonsBlock.TakeSkinButton->OnClick, [this] { takeSkinRewardedAdProvider.Present(); });
    Listen(buttonsBlock.UseNewSkinButton->OnClick, &SkinPerCheckpointsView::UseSkin);
    Listen(buttonsBlock.DontUseNewSkinButton->OnClick, &SkinPerCheckpointsView::DontUseSkin);

    // Sets the saved progress without animation, so the first showing counts on from there: with 3
    // of 9 saved, it starts at a third and not at 0.
    skinIconReveal->SetValue(provider->FillPercentage());
    Object().SetActive(false);
}

void SkinPerCheckpointsView::Show() {
    // The match goes on behind the window, and one more checkpoint must not ask for the ad again.
    if (isPaidFor) return;
    AnalyticsManager::ReportEvent("skin_per_checkpoints_show");
    OpenMatchWindow(Object());
    UpdateView();
}

void SkinPerCheckpointsView::Hide() { CloseMatchWindow(Object()); }

void SkinPerCheckpointsView::UpdateView() {
    if (provider->IsFull()) {
        buttonsBlock.SetOfferState();
    } else {
        buttonsBlock.SetContinueState();
    }
    // Needs a skin to be there. CanBeShow is raised only while the provider has one.
    skinIconReveal->SetSprite(provider->SkinData()->icon);
    skinIconReveal->Animate(provider->FillPercentage());
}

void SkinPerCheckpointsView::Continue() {
    AnalyticsManager::ReportEvent("skin_per_checkpoints_continue");
    Hide();
}

void SkinPerCheckpointsView::TakeSkin() {
    // A second finger may have refused the skin as the ad began.
    if (!provider->IsFull()) return;
    // Holds back Show until KeepSkin, so the choice stays on screen.
    isPaidFor = true;
    provider->GrantSkin();
    AnalyticsManager::ReportEvent("skin_per_checkpoints_take_skin");
    buttonsBlock.SetUseChooseState();
}

void SkinPerCheckpointsView::DenySkin() {
    provider->DenySkin();
    // The next skin starts from 0 checkpoints. Without this its first animation would run down
    // from the old, full value.
    skinIconReveal->Reset();
    Hide();
}

void SkinPerCheckpointsView::KeepSkin(bool wear) {
    // Only the first answer counts. A second press finds the flag down and cannot take the skin
    // that was selected next.
    if (!std::exchange(isPaidFor, false)) return;
    provider->TakeSkin(wear);
    skinIconReveal->Reset();
    Hide();
}

}  // namespace romp

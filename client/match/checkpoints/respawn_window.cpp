/*
 * Connects the buttons of the death screen to ads and, through them, to what each button does.
 * OnCreate gives every ad provider its callbacks before the matching click is listened to: one
 * callback reports to analytics, the other acts. Start follows the local player's view, whose
 * death event runs Show. Going on and skipping both end in RespawnPlayer, which hides the window
 * again, while leaving goes straight to ConnectionManager.
 */
#include "client/match/checkpoints/respawn_window.h"

#include "client/match/characters/player_view.h"
#include "client/match/characters/player_view_provider.h"
#include "client/match/checkpoints/respawn_points_provider.h"
#include "client/match/entry/connection_manager.h"
#include "client/match/windows/match_windows.h"
#include "meta/services/analytics/analytics_manager.h"
#include "meta/services/sound/audio_system.h"
#include "platform/engine/scene/scene_manager.h"

namespace romp {

void RespawnWindow::OnCreate() {
    respawnAd.BeforePresent = [this] { Report("btn_continue"); };
    respawnAd.Handler = [this] { RespawnPlayer(); };
    Listen(respawnButton->OnClick, &RespawnWindow::RespawnInterstitialAdPresent);

    skipAd.BeforePresentAd = [this] { Report("btn_skip_chekpoint"); };
    skipAd.Handler = [this] { OnAdForSkipSuccess(); };
    Listen(skipButton->OnClick, &RespawnWindow::RewardedAdPresent);

    inMenuAd.BeforePresent = [this] { Report("btn_main_menu"); };
    inMenuAd.Handler = &BackInMenu;
    Listen(backInMenuButton->OnClick, &RespawnWindow::InMenuInterstitialAdPresent);

    respawnPointsProvider = Scenes().Find<RespawnPointsProvider>();
}

void RespawnWindow::Start() {
    const Ref<PlayerViewProvider> playerViewProvider = Scenes().Find<PlayerViewProvider>();
    Listen(playerViewProvider->OnPlayerViewChanged, &RespawnWindow::OnChangePlayerView);
    // The event tells only of later changes, so the view that may already be there is handed over
    // here.
    OnChangePlayerView(playerViewProvider->PlayerView());
    Object().SetActive(false);
}

void RespawnWindow::OnChangePlayerView(PlayerView* view) {
    // Dropped before the null check, so that a view which was replaced or has gone can no longer
    // open the window.
    playerDeath.Reset();
    if (!view) return;
    playerView = view;
    playerDeath = view->OnDeath.Subscribe(this, &RespawnWindow::Show);
}

void RespawnWindow::Show() {
    AudioSystem::Play(SoundType::Fall);
    if (playerView) {
        // Judged anew at each death, because the current position and the visited ones change
        // during a run. Hiding the button without a provider matters: OnAdForSkipSuccess uses the
        // provider unchecked.
        skipButton->Object().SetActive(respawnPointsProvider &&
                                       respawnPointsProvider->HaveNext(playerView->GetCurrentRespawnPosition(),
                                                                       playerView->GetVisitedRespawnPositions()));
    }
    OpenMatchWindow(Object());
}

void RespawnWindow::Hide() {
    AudioSystem::Play(SoundType::CloseWindow);
    CloseMatchWindow(Object());
}

// This is the one button that heeds noAds; the other two present their ads regardless.
void RespawnWindow::RespawnInterstitialAdPresent() { noAds ? RespawnPlayer() : respawnAd.Present(); }

void RespawnWindow::RespawnPlayer() {
    if (playerView) playerView->Respawn();
    Hide();
}

void RespawnWindow::OnAdForSkipSuccess() {
    if (playerView) {
        // The respawn position has to move before RespawnPlayer, since Respawn is given no
        // position of its own. The rotation is looked up by the position that GetNext returned.
        const FixedVector3 next = respawnPointsProvider->GetNext(playerView->GetCurrentRespawnPosition(),
                                                                 playerView->GetVisitedRespawnPositions());
        playerView->SetRespawnPosition(next, respawnPointsProvider->GetRotation(next));
    }
    RespawnPlayer();
}

void RespawnWindow::BackInMenu() { ConnectionManager::Disconnect(); }

std::string RespawnWindow::CollectAnalytical() const {
    if (!playerView) return {};
    const int index =
        respawnPointsProvider ? respawnPointsProvider->GetPlatformIndex(playerView->GetCurrentRespawnPosition()) : -1;
    return EventParameters{}.Add("scene", Scenes().ActiveSceneName()).Add("index", index).Text();
}

void RespawnWindow::Report(std::string_view eventName) const {
    AnalyticsManager::ReportEvent(eventName, CollectAnalytical());
}

}  // namespace romp

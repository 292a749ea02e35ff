#pragma once

#include "meta/services/ads/ad_providers.h"
#include "platform/engine/ui/controls/button.h"

namespace romp {

class PlayerView;
class RespawnPointsProvider;

/// Opens when the local player dies, and offers to go on from the last checkpoint, to skip to the next, or to leave.
class RespawnWindow final : public Component {
public:
    void Show();
    void Hide();
    void RespawnPlayer();
    /// For a scene that would rather go on from the last checkpoint when a skip is not earned.
    void OnAdForSkipUnSuccess() { RespawnPlayer(); }
    static void BackInMenu();
    /// The parameters of its analytics events; empty while there is no local player.
    std::string CollectAnalytical() const;

    ROMP_FIELDS(skipButton, respawnButton, backInMenuButton, noAds)

private:
    void OnCreate() override;
    void Start() override;
    void OnChangePlayerView(PlayerView* view);
    void RespawnInterstitialAdPresent();
    void InMenuInterstitialAdPresent() { inMenuAd.Present(); }
    void RewardedAdPresent() { skipAd.Present(); }
    void OnAdForSkipSuccess();
    void Report(std::string_view eventName) const;

    Ref<Button> skipButton;
    Ref<Button> respawnButton;
    Ref<Button> backInMenuButton;
    bool noAds = false;  ///< Going on takes no ad, and is not reported.

    RewardedAdProvider skipAd;
    InterstitialAdProvider respawnAd;
    InterstitialAdProvider inMenuAd;
    Ref<RespawnPointsProvider> respawnPointsProvider;  ///< None in a level without checkpoints.
    Ref<PlayerView> playerView;
    Subscription playerDeath;
};

}  // namespace romp

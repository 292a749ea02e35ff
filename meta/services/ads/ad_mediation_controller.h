#pragma once

#include "platform/engine/scene/component.h"
#include "platform/services/ads/ad_mediation.h"

namespace romp {

/// Starts the ad service, keeps the banner and reports what each impression earns. It belongs on the object of Ads,
/// so that it outlives the menu too. Before it has started, a call is logged and does nothing.
class AdMediationController final : public Component {
public:
    /// True when the reward is earned; false whenever a rewarded ad closes, also after that.
    ObserverList<bool> OnRewardedAdCompletedEvent;
    ObserverList<> OnRewardedAdLoadedEvent;
    ObserverList<> OnInterstitialClosedEvent;

    bool IsReady(AdKind kind) const { return manager && manager->IsReady(kind); }
    /// False when no ad appears.
    bool Show(AdKind kind) { return HasManager() && manager->Show(kind); }

    const BannerView& Banner() const { return bannerView; }
    void SetBanner(const BannerView& view);
    void ChangeAppReturnState();

    ROMP_FIELDS(isAppReturnEnable)

private:
    void Start() override;
    bool HasManager() const;

    AdMediation* manager = nullptr;
    BannerView bannerView;
    bool isAppReturnEnable = false;
};

}  // namespace romp

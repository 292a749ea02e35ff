#pragma once

#include <string>

#include "meta/services/ads/ad_mediation_controller.h"

namespace romp {

/// The app's ads, and whether the player has paid to be rid of them. It lasts from the first menu on. To act after an
/// ad, use the providers of ad_providers.h. With no controller a call is logged and does nothing.
class Ads final : public Component {
public:
    static inline PerEngine<Ref<Ads>> Inst;

    /// With the placement: true when the reward is earned, and false whenever a rewarded ad closes, also after that.
    ObserverList<const std::string&, bool> OnRewardedAdCompleted;
    ObserverList<> OnRewardedAdLoaded;
    ObserverList<> OnInterstitialClosed;

    /// There is an instance, and ads have not been removed.
    static bool AreOn() { return Inst() && !Inst()->IsPurchase(); }

    /// Whether ads have been removed. That leaves the banner.
    bool IsPurchase() const { return isPurchase; }
    void PurchaseAds();

    bool IsReadyInterstitial() const { return controller && controller->IsReady(AdKind::Interstitial); }
    bool IsReadyRewarded() const { return controller && controller->IsReady(AdKind::Rewarded); }

    // These do not ask whether ads have been removed. False when no ad appears; nothing is raised then.
    bool ShowInterstitial() { return HasController() && controller->Show(AdKind::Interstitial); }
    bool ShowRewarded(std::string placement);

    void ShowBanner() { ChangeBanner(&BannerView::IsActive, true); }
    void HideBanner() { ChangeBanner(&BannerView::IsActive, false); }
    void SetBannerSize(BannerSize size);
    void SetBannerPosition(BannerPosition position) { ChangeBanner(&BannerView::Position, position); }
    void ChangeAppReturnState();

    ROMP_FIELDS(controller)

private:
    void OnCreate() override;
    bool HasController() const;

    template <class Value>
    void ChangeBanner(Value BannerView::*field, Value value) {
        if (!HasController()) return;
        BannerView view = controller->Banner();
        view.*field = value;
        controller->SetBanner(view);
    }

    Ref<AdMediationController> controller;
    bool isPurchase = false;
    std::string placement = "rewarded";
};

}  // namespace romp

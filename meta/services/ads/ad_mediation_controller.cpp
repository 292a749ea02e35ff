/*
 * Connects the ad service to its listeners. Start fetches the service from the engine; until then
 * manager is null, and HasManager turns calls away with a warning. After that, service events are
 * raised again by kind: an earned reward as true, and the closing of a rewarded ad as false on the
 * same event.
 */
#include "meta/services/ads/ad_mediation_controller.h"

#include "meta/services/analytics/analytics_manager.h"
#include "meta/services/analytics/attribution_controller.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"

namespace romp {
namespace {

void ReportRevenue(const AdImpression& impression) {
    // An impression that carries no revenue figure is left out altogether, not reported as zero.
    if (!impression.Revenue) return;
    AnalyticsManager::ReportAdRevenue({*impression.Revenue, "USD", impression.Network, impression.Identifier,
                                       impression.CreativeIdentifier, impression.Kind});
}

}  // namespace

void AdMediationController::SetBanner(const BannerView& view) {
    if (!HasManager()) return;
    // Kept so that Banner() can hand back the current view, which Ads copies to change a single
    // field.
    bannerView = view;
    manager->SetBanner(view);
}

void AdMediationController::ChangeAppReturnState() {
    if (!HasManager()) return;
    isAppReturnEnable = !isAppReturnEnable;
    manager->SetAppReturnAds(isAppReturnEnable);
}

void AdMediationController::Start() {
    AdMediation& service = Engine::Current().Service<AdMediation>();
    service.Start();
    manager = &service;
    // Has to come after manager is set, because SetBanner returns early while it is null.
    SetBanner({});

    Listen(manager->OnLoaded, [this](AdKind kind) {
        if (kind == AdKind::Rewarded) OnRewardedAdLoadedEvent.Raise();
    });
    Listen(manager->OnRewardEarned, [this] { OnRewardedAdCompletedEvent.Raise(true); });
    Listen(manager->OnClosed, [this](AdKind kind) {
        if (kind == AdKind::Rewarded) {
            OnRewardedAdCompletedEvent.Raise(false);
        } else {
            OnInterstitialClosedEvent.Raise();
        }
    });
    Listen(manager->OnImpression, ReportRevenue);
    AttributionController::Instance().SubscribeAdImpressions(*manager);
}

bool AdMediationController::HasManager() const {
    if (!manager) Log::Warning("The ad service has not been started");
    return manager != nullptr;
}

}  // namespace romp

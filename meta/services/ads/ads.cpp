/*
 * Holds the app-wide answer to whether ads have been removed, and relays the controller's events
 * to the rest of the app. OnCreate claims the instance, reads the stored purchase and then
 * subscribes, and rewarded events gain the placement last shown on their way through.
 */
#include "meta/services/ads/ads.h"

#include "meta/services/first_instance.h"
#include "platform/base/log.h"
#include "platform/engine/storage/preference_store.h"

namespace romp {
namespace {

constexpr std::string_view PurchaseKey = "IS_PURCHASE";

}  // namespace

void Ads::PurchaseAds() {
    // The field turns AreOn false at once for this run; the preference carries the purchase over
    // to the next.
    isPurchase = true;
    Preferences().SetInt(PurchaseKey, 1);
    Preferences().Save();
}

bool Ads::ShowRewarded(std::string newPlacement) {
    // A request that shows nothing must not rename the ad that is running.
    if (!HasController() || !controller->Show(AdKind::Rewarded)) return false;
    placement = std::move(newPlacement);
    return true;
}

void Ads::SetBannerSize(BannerSize size) {
    if (HasController()) controller->SetBanner({.Size = size});
}

void Ads::ChangeAppReturnState() {
    if (HasController()) controller->ChangeAppReturnState();
}

void Ads::OnCreate() {
    // A duplicate stops here, so it neither reads the purchase nor subscribes to a controller.
    if (!BecomeLastingInstance(*this, Inst())) return;
    isPurchase = Preferences().GetInt(PurchaseKey) == 1;
    if (!controller) return;
    Listen(controller->OnRewardedAdCompletedEvent,
           [this](bool completed) { OnRewardedAdCompleted.Raise(placement, completed); });
    Listen(controller->OnRewardedAdLoadedEvent, [this] { OnRewardedAdLoaded.Raise(); });
    Listen(controller->OnInterstitialClosedEvent, [this] { OnInterstitialClosed.Raise(); });
}

bool Ads::HasController() const {
    if (!controller) Log::Warning("Ads has no AdMediationController");
    return static_cast<bool>(controller);
}

}  // namespace romp

/*
 * Puts an ad in front of an action. Present runs the hooks, shows the ad through Ads and then
 * holds a subscription in awaitingAd until the ad ends. That subscription doubles as the busy flag
 * that turns a second Present away.
 */
#include "meta/services/ads/ad_providers.h"

#include "meta/services/ads/ads.h"

namespace romp {
namespace {

void RunIfSet(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

void InterstitialAdProvider::Present() {
    if (awaitingAd) return;
    RunIfSet(BeforePresent);
    if (!Ads::AreOn() || !Ads::Inst()->IsReadyInterstitial()) return RunIfSet(Handler);

    RunIfSet(BeforePresentAd);
    if (!Ads::Inst()->ShowInterstitial()) return RunIfSet(Handler);
    awaitingAd = Ads::Inst()->OnInterstitialClosed.Subscribe([this] {
        // Cleared before the handler runs, so that a handler that calls Present again is not
        // turned away.
        awaitingAd.Reset();
        RunIfSet(Handler);
    });
}

RewardedAdProvider::RewardedAdProvider(std::string placement, std::function<void()> handler)
    : placement(std::move(placement)) {
    SetHandler(std::move(handler));
}

void RewardedAdProvider::Present() {
    if (awaitingAd) return;
    RunIfSet(BeforePresent);
    if (!Ads::AreOn()) return RunIfSet(Handler);

    RunIfSet(BeforePresentAd);
    // Listening only to an ad that did appear keeps this from being paid by somebody else's.
    if (!Ads::Inst()->ShowRewarded(placement)) return;
    awaitingAd = Ads::Inst()->OnRewardedAdCompleted.Subscribe(this, &RewardedAdProvider::HandleRewardedAdCompleted);
}

void RewardedAdProvider::HandleRewardedAdCompleted(const std::string& completedPlacement, bool isCompleted) {
    // The reward arrives as true and the closing as false. Ending the wait at the first of them
    // keeps one ad from paying twice.
    awaitingAd.Reset();
    if (isCompleted && completedPlacement == placement) RunIfSet(Handler);
}

}  // namespace romp

#pragma once

#include <functional>
#include <string>

#include "platform/base/observer_list.h"

namespace romp {

/// An action with an ad before it, as a member of the screen that offers it. Where ads have been removed, or there is
/// no Ads, the action runs at once. A provider that is destroyed during its ad runs nothing.
class AdProvider {
public:
    AdProvider() = default;
    AdProvider(const AdProvider&) = delete;

    std::function<void()> Handler;
    std::function<void()> BeforePresent;    ///< Optional; runs first.
    std::function<void()> BeforePresentAd;  ///< Optional; runs only when there is to be an ad.

    void SetHandler(std::function<void()> action) { Handler = std::move(action); }

protected:
    Subscription awaitingAd;
};

/// Runs the handler when an interstitial has closed, or at once when none is ready.
class InterstitialAdProvider final : public AdProvider {
public:
    /// Does nothing while its ad is on the screen.
    void Present();
};

/// Runs the handler once for each ad that it showed and that was watched to the end, however often it is asked.
///
///     RewardedAdProvider extraAd{"Win_extra_bonus", [this] { ClaimWithExtra(); }};
class RewardedAdProvider final : public AdProvider {
public:
    explicit RewardedAdProvider(std::string placement = "rewarded", std::function<void()> handler = {});

    /// Does nothing while its ad is on the screen, and pays nothing when no ad is ready.
    void Present();

private:
    void HandleRewardedAdCompleted(const std::string& completedPlacement, bool isCompleted);

    std::string placement;
};

}  // namespace romp

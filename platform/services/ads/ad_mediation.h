#pragma once

#include <optional>
#include <string>

#include "platform/base/enums.h"
#include "platform/base/fields.h"
#include "platform/base/observer_list.h"
#include "platform/engine/scene/engine_service.h"

namespace romp {

/// The ads that cover the screen.
enum class AdKind { Interstitial, Rewarded };
ROMP_ENUM(AdKind, Interstitial, Rewarded)

enum class BannerSize { Standard, Wide };
ROMP_ENUM(BannerSize, Standard, Wide)

/// Within the strip along the bottom of the screen.
enum class BannerPosition { Center, Left, Right };
ROMP_ENUM(BannerPosition, Center, Left, Right)

/// How the banner is to be shown.
struct BannerView {
    BannerSize Size = BannerSize::Standard;
    BannerPosition Position = BannerPosition::Center;
    bool IsActive = true;
};

/// One showing of an ad.
struct AdImpression {
    AdKind Kind = AdKind::Interstitial;
    std::string Network;
    std::string Identifier;
    std::string CreativeIdentifier;
    std::optional<double> Revenue;  ///< In US dollars; none when the price is undisclosed.
};

/// Where ads come from. It loads them by itself once started, and shows one at a time.
class AdMediation : public EngineService {
public:
    ObserverList<AdKind> OnLoaded;
    ObserverList<const AdImpression&> OnImpression;
    /// A rewarded ad was watched to its end. OnClosed follows.
    ObserverList<> OnRewardEarned;
    ObserverList<AdKind> OnClosed;

    virtual void Start() = 0;

    /// Loaded, and no other ad is on the screen.
    virtual bool IsReady(AdKind kind) const = 0;
    /// False, and nothing is raised, when none is ready. The ad never ends before this returns.
    virtual bool Show(AdKind kind) = 0;

    virtual void SetBanner(const BannerView& view) = 0;
    /// Whether an interstitial greets the player who comes back to the app.
    virtual void SetAppReturnAds(bool enabled) = 0;
};

}  // namespace romp

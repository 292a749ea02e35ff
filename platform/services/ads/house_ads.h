#pragma once

#include <array>

#include "platform/engine/scene/object_template.h"
#include "platform/services/ads/ad_mediation.h"
#include "platform/services/ads/house_ad_views.h"

namespace romp {

/// assets/settings/house_ads.json. Times are seconds.
struct HouseAdSettings {
    double LoadTime = 0;
    double InterstitialTime = 0;
    double RewardedTime = 0;
    Asset<ObjectTemplate> Screen;  ///< Has a HouseAdScreen.
    Asset<ObjectTemplate> Banner;  ///< Has a HouseAdBanner.
    std::vector<HouseAd> Ads;

    ROMP_FIELDS(LoadTime, InterstitialTime, RewardedTime, Screen, Banner, Ads)

    void Validate(const Json& json) const;
};

/// The game's advertisements for itself, shown in turn. They need no network and earn nothing.
class HouseAds final : public AdMediation {
public:
    void Start() override;
    bool IsReady(AdKind kind) const override { return !screen && SlotOf(kind).Loaded; }
    bool Show(AdKind kind) override;
    void SetBanner(const BannerView& view) override;
    void SetAppReturnAds(bool enabled) override { appReturnAds = enabled; }

    void Run(FramePhase phase) override;
    void OnPause(bool paused) override;

private:
    struct Slot {
        bool Loaded = false;
        std::optional<double> LoadedAt;  ///< While it is loading.
    };

    Slot& SlotOf(AdKind kind) { return slots[ToUnderlying(kind)]; }
    const Slot& SlotOf(AdKind kind) const { return slots[ToUnderlying(kind)]; }
    void Load(AdKind kind);
    void End(AdKind kind, bool watched);

    Asset<HouseAdSettings> settings;
    std::array<Slot, EnumEntries<AdKind>.size()> slots;
    Ref<HouseAdScreen> screen;
    Ref<HouseAdBanner> banner;
    std::size_t shownCount = 0;
    bool appReturnAds = false;
};

}  // namespace romp

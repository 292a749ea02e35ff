/*
 * Plays the game's own ads behind the general ad interface, imitating a network's loading. Each
 * kind has a slot: Load sets the time it is due, Run marks it ready and announces it, Show uses it
 * up, and End loads it again. Both kinds share one screen, so while that exists nothing is ready
 * or announced.
 */
#include "platform/services/ads/house_ads.h"

#include "platform/engine/scene/guarded.h"
#include "platform/engine/scene/scene_manager.h"

namespace romp {
namespace {

template <class View>
Ref<View> CreateLasting(const ObjectTemplate& objectTemplate) {
    SceneObject& object = objectTemplate.Instantiate();
    Scenes().KeepAcrossScenes(object);
    return object.Find<View>();
}

}  // namespace

void HouseAdSettings::Validate(const Json& json) const {
    // Show and the banner take a remainder by the number of ads, so the list must not be empty.
    if (!Screen || !Banner || Ads.empty()) json.Fail("needs a Screen, a Banner and at least one of Ads");
    if (InterstitialTime <= 0 || RewardedTime <= 0) json.Fail("an ad must run for some time");
}

void HouseAds::Start() {
    settings = Assets().Load<HouseAdSettings>("house_ads");
    Load(AdKind::Interstitial);
    Load(AdKind::Rewarded);
}

bool HouseAds::Show(AdKind kind) {
    // Also turns away calls made before Start, when no slot is loaded and there are no settings.
    if (!IsReady(kind)) return false;
    SlotOf(kind).Loaded = false;

    // Both kinds share the count. With three ads the fourth showing takes index 3 % 3 = 0, and its
    // impression is numbered 4.
    const HouseAd& ad = settings->Ads[shownCount++ % settings->Ads.size()];
    screen = CreateLasting<HouseAdScreen>(*settings->Screen);
    screen->Play(ad, kind, kind == AdKind::Rewarded ? settings->RewardedTime : settings->InterstitialTime,
                 [this, kind](bool watched) { End(kind, watched); });
    OnImpression.Raise({kind, "House", std::to_string(shownCount), ad.Name, 0.0});
    return true;
}

// Needs the settings that Start loads.
void HouseAds::SetBanner(const BannerView& view) {
    if (!banner) banner = CreateLasting<HouseAdBanner>(*settings->Banner);
    banner->Show(view, settings->Ads);
}

void HouseAds::Run(FramePhase phase) {
    if (phase != FramePhase::BeforeUpdate) return;
    for (const auto& entry : EnumEntries<AdKind>) {
        Slot& slot = SlotOf(entry.Value);
        // While the screen is taken it could not be shown, so it is not announced either.
        if (screen || !slot.LoadedAt || FrameTime().RealNow < *slot.LoadedAt) continue;
        // This also clears LoadedAt, so a load is announced once. It comes before the event, so an
        // observer can call Show right away.
        slot = {.Loaded = true};
        Guarded([&] { OnLoaded.Raise(entry.Value); });
    }
}

void HouseAds::OnPause(bool paused) {
    // Does nothing if no interstitial is ready.
    if (!paused && appReturnAds) Show(AdKind::Interstitial);
}

void HouseAds::Load(AdKind kind) { SlotOf(kind).LoadedAt = FrameTime().RealNow + settings->LoadTime; }

void HouseAds::End(AdKind kind, bool watched) {
    // The screen is released before the events, so an observer may already show an ad of the other
    // kind. The reward is reported before the closing.
    std::exchange(screen, nullptr)->Object().Destroy();
    Load(kind);
    if (watched && kind == AdKind::Rewarded) Guarded([&] { OnRewardEarned.Raise(); });
    OnClosed.Raise(kind);
}

}  // namespace romp

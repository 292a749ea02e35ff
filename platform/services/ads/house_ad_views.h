#pragma once

#include <functional>
#include <span>

#include "platform/engine/ui/controls/slider.h"
#include "platform/engine/ui/graphics/label.h"
#include "platform/engine/ui/graphics/picture.h"
#include "platform/engine/ui/layout/widget.h"
#include "platform/services/ads/ad_mediation.h"

namespace romp {

/// What one of the game's own ads says and shows.
struct HouseAd {
    std::string Name;
    LocalizedString Headline;
    LocalizedString Text;
    ThemeColor Backdrop;
    std::vector<Sprite> Pictures;

    ROMP_FIELDS(Name, Headline, Text, Backdrop, Pictures)
};

/// The widgets that a house ad is put into. Pictures that the ad has none for stay blank.
class HouseAdView : public Component {
public:
    ROMP_FIELDS(backdrop, headline, text, pictures)

protected:
    void Fill(const HouseAd& ad);

    Ref<Graphic> backdrop;
    Ref<Label> headline;
    Ref<Label> text;
    std::vector<Ref<Picture>> pictures;
};

/// An ad over the whole screen, which ends when its time is up or the player closes it.
class HouseAdScreen final : public HouseAdView {
public:
    /// `onEnd` is called once, with whether the ad ran to its end.
    void Play(const HouseAd& ad, AdKind kind, double seconds, std::function<void(bool)> onEnd);
    void Close() { End(false); }

    ROMP_DERIVED_FIELDS(HouseAdView, progress, countdown, rewardTerm, closingTerm)

private:
    void Update() override;
    void End(bool watched);

    Ref<Slider> progress;
    Ref<Label> countdown;
    LocalizedString rewardTerm;   ///< Of the countdown, with {SECONDS}.
    LocalizedString closingTerm;  ///< The same where there is no reward.

    double duration = 0;
    double elapsed = 0;
    std::function<void(bool)> onEnd;
};

/// The banner, in a strip that it keeps the other screens out of.
class HouseAdBanner final : public HouseAdView {
public:
    /// Shows the ads in turn. They must outlive the banner.
    void Show(const BannerView& view, std::span<const HouseAd> ads);

    ROMP_DERIVED_FIELDS(HouseAdView, strip, card, height, standardWidth, secondsPerAd)

private:
    void OnDisable() override;
    void Update() override;

    Ref<Widget> strip;
    Ref<Widget> card;
    float height = 0;  ///< Of the strip, in canvas units.
    float standardWidth = 0;
    double secondsPerAd = 30;

    std::span<const HouseAd> ads;
    const HouseAd* shown = nullptr;
};

}  // namespace romp

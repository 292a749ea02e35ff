/*
 * Puts house ads into widgets, either on a timed full screen or in a banner that takes turns. The
 * screen counts up from Play and ends through End, whether its time runs out or Close is called.
 * The banner chooses its ad by the clock and tells the canvas system each frame how much of the
 * display its strip takes.
 */
#include "platform/services/ads/house_ad_views.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/ui/canvas_system.h"
#include "platform/engine/ui/theme.h"

namespace romp {
namespace {

void ShowSecondsLeft(Label& countdown, double seconds) {
    // Rounded up, so 4.2 seconds left reads 5 and 0 is not shown while time remains.
    countdown.SetParameter("SECONDS", std::to_string(std::lround(std::ceil(seconds))));
}

}  // namespace

void HouseAdView::Fill(const HouseAd& ad) {
    backdrop->Tint = ad.Backdrop;
    headline->SetTerm(ad.Headline);
    text->SetTerm(ad.Text);
    // Goes over the widgets, not the ad's pictures: this blanks what an earlier ad left, and
    // surplus pictures are ignored.
    for (std::size_t index = 0; index < pictures.size(); ++index)
        pictures[index]->Sprite = index < ad.Pictures.size() ? ad.Pictures[index] : Sprite{};
}

void HouseAdScreen::Play(const HouseAd& ad, AdKind kind, double seconds, std::function<void(bool)> action) {
    Fill(ad);
    duration = seconds;
    onEnd = std::move(action);
    countdown->SetTerm(kind == AdKind::Rewarded ? rewardTerm : closingTerm);
    ShowSecondsLeft(*countdown, duration);
}

void HouseAdScreen::Update() {
    elapsed += FrameTime().RealDelta;
    // Returns at once, since the callback may destroy this object.
    if (elapsed >= duration) return End(true);
    progress->Value = static_cast<float>(elapsed / duration);
    ShowSecondsLeft(*countdown, duration - elapsed);
}

void HouseAdScreen::End(bool watched) {
    // Emptied before the call, so a second End does nothing, and the function outlives a view that
    // it destroys.
    if (const auto action = std::exchange(onEnd, {})) action(watched);
}

void HouseAdBanner::Show(const BannerView& view, std::span<const HouseAd> newAds) {
    // In the order of BannerPosition, whose value is the index.
    constexpr std::array Anchors{Anchor::Center, Anchor::Left, Anchor::Right};
    ads = newAds;
    strip->Size.y = height;
    card->Anchor = Anchors[ToUnderlying(view.Position)];
    card->Size.x = view.Size == BannerSize::Standard ? standardWidth : 0;
    Object().SetActive(view.IsActive);
}

void HouseAdBanner::OnDisable() { Canvases().ReservedStrip = 0; }

void HouseAdBanner::Update() {
    // At least 1, so that a display of size zero causes no division by zero below.
    const Vector2 display = glm::max(AppDisplay().Size, 1.0f);
    const Vector2 scales = display / Theme::Current().ReferenceSize;
    const float scale = std::min(scales.x, scales.y);
    // The screens above end on a whole pixel, and the world would show through any gap below them.
    const float pixels = std::round(height * scale);
    // A height of 45 at scale 1.5 is 67.5 pixels, rounded to 68, so the strip becomes 45.33 units.
    strip->Size.y = pixels / scale;
    Canvases().ReservedStrip = pixels / display.y;

    // With 30 seconds per ad and three ads, second 100 gives 3 % 3, the first ad.
    const HouseAd& due = ads[static_cast<std::size_t>(FrameTime().RealNow / secondsPerAd) % ads.size()];
    if (std::exchange(shown, &due) != &due) Fill(due);
}

}  // namespace romp

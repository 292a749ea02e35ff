/*
 * Keeps one number, the position, and turns drags, flings, the wheel and glides into changes of
 * it. Drags and the wheel only collect movement and speed; Update applies them once a frame and
 * clamps the result, and Adjust hands it to the content as an offset. Grabbing the list or calling
 * JumpTo ends any glide and fling.
 */
#include "platform/engine/ui/controls/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/tween/property_tweens.h"
#include "platform/engine/ui/canvas_system.h"
#include "platform/engine/ui/draw/painter.h"

namespace romp {
namespace {

constexpr float Friction = 5;  // Per second: a fling travels its speed divided by this.
constexpr float UnitsPerNotch = 110;
constexpr float BarWidth = 6, BarInset = 3, BarEndGap = 16;
constexpr Color BarColor{1, 1, 1, 0.4f};

}  // namespace

void ScrollList::JumpTo(float units) {
    glide.Stop();
    speed = 0;
    position = units;
}

void ScrollList::CentreOn(SceneObject& item, float seconds, Ease ease) {
    // The target is measured from placements, which may be older than the latest change.
    Canvases().LayOut();
    const Vector2 centre =
        Placed().ToScreen.Inverse(Widget::Of(item).Placed().ToScreen.Origin) - Placed().Content.Centre();
    // In a vertical list an item 200 units below the middle gives a dot product of -200, so the
    // position grows by 200.
    const float target = std::clamp(position - glm::dot(centre, Forward()), 0.0f, Overhang());
    JumpTo(seconds > 0 ? position : target);
    if (seconds > 0)
        glide = PlayTween(*this, CountTo(position, target, seconds, ease, [this](float units) { position = units; }));
}

void ScrollList::Adjust(Placement&) const {
    if (Content) Content->Offset = Forward() * position;
}

void ScrollList::Paint(Painter& painter, const Placement& placement) {
    if (!Draggable || Overhang() <= 0) return;
    const float shown = Length(placement.Content), whole = shown + Overhang();
    const float from = position / whole, to = (position + shown) / whole;
    const Rect track =
        (Horizontal ? Insets{BarEndGap, 0, BarEndGap, BarInset} : Insets{0, BarEndGap, BarInset, BarEndGap})
            .Inside(placement.Area);
    // Heights grow upwards, so the vertical bar takes its shares from 1: 400 units shown of 1000
    // at position 300 cover 0.3 to 0.7 of the track, counted from the top.
    const Rect bar = Horizontal ? Rect{track.At({from, 0}), track.At({to, 0}) + Vector2{0, BarWidth}}
                                : Rect{track.At({1, 1 - to}) - Vector2{BarWidth, 0}, track.At({1, 1 - from})};
    painter.Fill({bar, BarWidth}, BarColor);
}

bool ScrollList::WantsDrag(Vector2 direction) const {
    return Draggable && Overhang() > 0 && (std::abs(direction.x) > std::abs(direction.y)) == Horizontal;
}

void ScrollList::OnPointerDown(const PointerEvent&) {
    held = Draggable;
    if (held) JumpTo(position);
}

void ScrollList::OnDrag(const PointerEvent& event) {
    if (held) dragged += glm::dot(event.Delta, Forward()) / Placed().PixelsPerUnit;
}

bool ScrollList::OnWheel(Vector2 notches) {
    if (!Draggable || Overhang() <= 0) return false;
    glide.Stop();
    // One notch adds 550 units per second, which friction turns into 110 units of travel.
    speed += (notches.x - notches.y) * UnitsPerNotch * Friction;
    return true;
}

void ScrollList::Update() {
    const float delta = FrameTime().Delta;
    if (held) {
        // Smoothed, since a finger's last frame before it lifts is often still.
        if (delta > 0) speed = std::lerp(speed, dragged / delta, 0.4f);
        position += std::exchange(dragged, 0);
    } else {
        const float kept = std::exp(-Friction * delta);
        // The exact integral of an exponentially decaying speed, so the travel doesn't depend on
        // the frame rate.
        position += speed * (1 - kept) / Friction;
        speed *= kept;
    }

    const float inside = std::clamp(position, 0.0f, Overhang());
    // A fling that hits an end stops there instead of pushing on.
    if (std::exchange(position, inside) != inside) speed = 0;
}

float ScrollList::Overhang() const {
    return Content ? std::max(Length(Content->Placed().Area) - Length(Placed().Content), 0.0f) : 0;
}

}  // namespace romp

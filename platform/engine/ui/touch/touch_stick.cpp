#include "platform/engine/ui/touch/touch_stick.h"

namespace romp {
namespace {

constexpr float DeadZone = 0.12f;  // Of the reach; a resting thumb trembles.

}  // namespace

void TouchStick::OnPointerDown(const PointerEvent& event) {
    const Vector2 home = Placed().ToScreen.Inverse(Base->Placed().ToScreen.Origin) - Base->Offset;
    // A thumb that lands on the base pushes it at once, as the picture promises.
    origin = glm::distance(LocalPoint(event), home) <= Base->Placed().Area.Max.x ? home : LocalPoint(event);
    Base->Offset = origin - home;
    OnDrag(event);
}

void TouchStick::OnDrag(const PointerEvent& event) {
    Vector2 push = (LocalPoint(event) - origin) / Reach;
    push /= std::max(glm::length(push), 1.0f);
    Knob->Offset = push * Reach;
    value = glm::length(push) > DeadZone ? push : Vector2{0};
}

void TouchStick::OnPointerUp(const PointerEvent&) { value = Base->Offset = Knob->Offset = Vector2{0}; }

}  // namespace romp

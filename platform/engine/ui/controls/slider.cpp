/*
 * Turns the value into a share that places the bar and the handle, and a drag back into a value,
 * which SetValue clamps when the pointer leaves the travel.
 */
#include "platform/engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

namespace romp {

void Slider::SetValue(float value) {
    value = std::max(Min, std::min(value, Max));
    if (std::exchange(Value, value) != value) OnValueChanged.Raise(value);
}

float Slider::Share() const { return Max > Min ? std::clamp((Value - Min) / (Max - Min), 0.0f, 1.0f) : 0; }

void Slider::Prepare() {
    if (Fill) Fill->FillAmount = Share();
}

void Slider::Adjust(Placement& placement) const {
    Control::Adjust(placement);
    // The offset counts from the centre: a share of 0.25 on 200 units gives -50.
    if (Handle) Handle->Offset.x = placement.Content.Size().x * (Share() - 0.5f);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect& travel = Placed().Content;
    if (Handle && Interactable && !travel.IsEmpty())
        SetValue(std::lerp(Min, Max, (LocalPoint(event).x - travel.Min.x) / travel.Size().x));
}

}  // namespace romp

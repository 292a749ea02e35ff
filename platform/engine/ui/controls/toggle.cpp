/*
 * Switches at once on a click and lets the knob catch up over SlideSeconds. Only Act restarts the
 * slide, so a change made through SetOn alone moves the knob without one.
 */
#include "platform/engine/ui/controls/toggle.h"

namespace romp {
namespace {

constexpr float SlideSeconds = 0.1f;

}  // namespace

void Toggle::SetOn(bool on) {
    if (std::exchange(IsOn, on) != on) OnValueChanged.Raise(on);
}

void Toggle::Prepare() {
    if (Mark) Mark->SetActive(IsOn);
    if (Knob) Knob->Offset.x = KnobTravel * (IsOn ? 1 - slideLeft : slideLeft);
}

void Toggle::Act() {
    slideLeft = 1;
    SetOn(!IsOn);
}

void Toggle::Update() {
    Button::Update();
    slideLeft = Approach(slideLeft, 0, FrameTime().Delta / SlideSeconds);
}

}  // namespace romp

#pragma once

#include "platform/engine/ui/pointer_handler.h"

namespace romp {

/// The on-screen stick. Its widget is the area in which a thumb may land: the base moves there, and returns when
/// the thumb lifts. It is at rest while the knob is hidden.
class TouchStick final : public PointerHandler {
public:
    /// A child.
    Ref<Widget> Base;
    /// A child of the base.
    Ref<Widget> Knob;
    /// Canvas units from the base's centre to a full push.
    float Reach = 70;

    ROMP_FIELDS(Base, Knob, Reach)

    /// Of length 0 to 1, Y up.
    Vector2 Value() const { return IsRunning() && IsShown() ? value : Vector2{0}; }

    bool BlocksPointer() const override { return IsShown(); }
    bool WantsDrag(Vector2) const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    bool IsShown() const { return Knob && Knob->Object().IsActiveInHierarchy(); }

    Vector2 origin{0};
    Vector2 value{0};
};

}  // namespace romp

#pragma once

#include "platform/engine/ui/touch/hold_button.h"
#include "platform/engine/ui/touch/touch_stick.h"

namespace romp {

/// What the on-screen controls, and the keys that stand for them, are asking for in this frame.
class TouchControls final : public Component {
public:
    Ref<TouchStick> Stick;
    Ref<HoldButton> JumpButton;
    Ref<HoldButton> SprintButton;

    ROMP_FIELDS(Stick, JumpButton, SprintButton)

    Vector2 Move() const { return Stick ? Stick->Value() : Vector2{0}; }
    bool Jump() const { return JumpButton && JumpButton->IsHeld(); }
    bool Sprint() const { return SprintButton && SprintButton->IsHeld(); }

    /// What a scene last passed to SetLook.
    Vector2 Look() const { return look; }
    void SetLook(Vector2 value) { look = value; }

private:
    Vector2 look{0};
};

}  // namespace romp

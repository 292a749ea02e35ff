#pragma once

#include <vector>

#include "platform/engine/ui/controls/control.h"

namespace romp {

/// A button that counts from the moment it is touched until it is let go, wherever the finger slides.
class HoldButton final : public Control {
public:
    /// Keys that hold it too.
    std::vector<Key> Keys;

    ROMP_DERIVED_FIELDS(Control, Keys)

    /// False while it is hidden.
    bool IsHeld() const;

    bool WantsDrag(Vector2) const override { return true; }
    void OnPointerDown(const PointerEvent&) override { touched = true; }
    void OnPointerUp(const PointerEvent&) override { touched = false; }

private:
    void Update() override { AnimatePress(IsHeld()); }

    bool touched = false;
};

}  // namespace romp

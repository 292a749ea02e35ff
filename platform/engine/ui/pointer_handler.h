#pragma once

#include "platform/engine/input/input_event.h"
#include "platform/engine/ui/ui_element.h"

namespace romp {

/// A finger, or the mouse with its left button. Positions are screen pixels.
struct PointerEvent {
    static constexpr int Mouse = -1;

    int Pointer = Mouse;  ///< Else the Touch's Finger.
    Vector2 Position{0};
    Vector2 Delta{0};            ///< Since the previous frame.
    SceneObject* Hit = nullptr;  ///< The topmost widget there that blocks the pointer.
};

/// Receives the presses on its widget, and on those below it that have no handler of their own. It is held by one
/// pointer at a time, and every OnPointerDown is followed by an OnPointerUp, also when it is hidden or focus is lost.
class PointerHandler : public UiElement {
public:
    bool BlocksPointer() const override { return true; }

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The pointer that holds it has moved, anywhere on the screen.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the OnPointerUp of a press that ended where it could have begun.
    virtual void OnPointerClick() {}

    /// When false, a drag that sets off in `direction` is handed to the nearest handler above that wants it.
    virtual bool WantsDrag(Vector2 /*direction*/) const { return false; }

    /// False passes the turn of the mouse wheel on to the handler above.
    virtual bool OnWheel(Vector2 /*notches*/) { return false; }

    /// Whether a key that went down in this frame stands for a click.
    virtual bool WasShortcutPressed() const { return false; }

protected:
    /// A pointer's position in the widget's own units.
    Vector2 LocalPoint(const PointerEvent& event) const { return Placed().ToScreen.Inverse(event.Position); }
};

}  // namespace romp

#pragma once

#include <vector>

#include "platform/engine/ui/pointer_handler.h"

namespace romp {

/// Hands touches, the mouse and shortcut keys to the widgets that the player saw in the previous frame.
/// A locked mouse presses nothing.
class PointerRouter {
public:
    /// Raised for every press, before it is delivered.
    ObserverList<const PointerEvent&> OnAnyPress;

    /// The topmost object that blocks the pointer at a screen position; none where a press reaches the world.
    SceneObject* HitAt(Vector2 position) const;

    /// What a press there would go to, or none.
    PointerHandler* HandlerAt(Vector2 position) const;

private:
    friend class CanvasSystem;

    struct Press {
        int Pointer;
        Vector2 Start;
        Ref<PointerHandler> Handler;
        bool Dragging = false;
    };

    void ClearTargets() { targets.clear(); }
    /// From back to front.
    void AddTarget(Widget& widget) { targets.push_back(widget); }

    void Deliver();
    void DeliverMouse();
    void DeliverShortcut();
    void Deliver(int pointer, TouchPhase phase, Vector2 position, Vector2 delta);
    void Drag(Press& press, const PointerEvent& event);
    bool IsHeld(const PointerHandler& handler) const;

    std::vector<Ref<Widget>> targets;
    std::vector<Press> presses;
};

}  // namespace romp

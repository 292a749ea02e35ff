/*
 * Turns each frame's touches, mouse state and shortcut keys into calls on PointerHandlers. A press
 * starts with a hit test over `targets`, then climbs from the object hit to the nearest live
 * handler. From then on `presses` ties the pointer to that handler, wherever it moves, until the
 * press ends or a drag is handed over. Targets must be added from back to front before delivery,
 * because the search runs backwards and takes the first match as the topmost.
 */
#include "platform/engine/ui/pointer_router.h"

#include <algorithm>

#include "platform/engine/input/input_state.h"
#include "platform/engine/scene/guarded.h"

namespace romp {
namespace {

constexpr float DragThreshold = 14;  // Canvas units.

bool IsLive(const Component* component) {
    return component && component->IsRunning() && !component->IsBeingDestroyed();
}

/// The nearest handler, on `object` or above it, that `accepts`.
PointerHandler* FindHandler(SceneObject* object, const auto& accepts) {
    for (; object; object = object->Parent()) {
        PointerHandler* handler = object->Find<PointerHandler>();
        if (IsLive(handler) && accepts(*handler)) return handler;
    }
    return nullptr;
}

}  // namespace

SceneObject* PointerRouter::HitAt(Vector2 position) const {
    const auto hit = std::find_if(targets.rbegin(), targets.rend(), [&](const Ref<Widget>& widget) {
        return IsLive(widget.Get()) && widget->Placed().Covers(position);
    });
    return hit == targets.rend() ? nullptr : &(*hit)->Object();
}

PointerHandler* PointerRouter::HandlerAt(Vector2 position) const {
    return FindHandler(HitAt(position), [](PointerHandler&) { return true; });
}

void PointerRouter::Deliver() {
    for (const Touch& touch : UserInput().Touches()) Deliver(touch.Finger, touch.Phase, touch.Position, touch.Delta);
    DeliverMouse();
    if (!UserInput().IsEnteringText()) Guarded([this] { DeliverShortcut(); });
}

void PointerRouter::DeliverMouse() {
    const InputState& input = UserInput();
    const bool free = !input.IsPointerLocked() && !input.WasInterrupted();
    // The mouse is given a touch phase from its state in each frame. Ended is therefore repeated
    // while the button is up, which does nothing once no press is recorded.
    const TouchPhase phase = !free                              ? TouchPhase::Canceled
                             : input.WasPressed(Key::MouseLeft) ? TouchPhase::Began
                             : input.IsHeld(Key::MouseLeft)     ? TouchPhase::Moved
                                                                : TouchPhase::Ended;
    Deliver(PointerEvent::Mouse, phase, input.MousePosition(), input.MouseDelta());
    // The search is run for its side effect: OnWheel is called on each live handler going up,
    // until one returns true.
    if (free && input.Wheel() != Vector2{0})
        FindHandler(HitAt(input.MousePosition()),
                    [&](PointerHandler& handler) { return handler.OnWheel(input.Wheel()); });
}

void PointerRouter::DeliverShortcut() {
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        PointerHandler* handler = *target ? (*target)->Object().Find<PointerHandler>() : nullptr;
        // The hit test at the widget's origin keeps a key from clicking a button that something
        // else covers.
        if (handler && handler->WasShortcutPressed() && HandlerAt((*target)->Placed().ToScreen.Origin) == handler)
            return handler->OnPointerClick();
    }
}

void PointerRouter::Deliver(int pointer, TouchPhase phase, Vector2 position, Vector2 delta) {
    const auto press = std::ranges::find(presses, pointer, &Press::Pointer);
    if (press == presses.end() && phase != TouchPhase::Began) return;

    const PointerEvent event{pointer, position, delta, HitAt(position)};
    Guarded([&] {
        if (press == presses.end()) {
            OnAnyPress.Raise(event);
            PointerHandler* handler = HandlerAt(position);
            if (!handler || IsHeld(*handler)) return;
            // Recorded before the call, so that IsHeld is already true inside OnPointerDown.
            presses.push_back({pointer, position, handler});
            return handler->OnPointerDown(event);
        }

        PointerHandler* handler = press->Handler.Get();
        // A handler that is no longer live falls through to the release below, even while the
        // finger is still moving. It gets OnPointerUp but no click, as the phase is not Ended.
        if (IsLive(handler) && phase != TouchPhase::Ended && phase != TouchPhase::Canceled) return Drag(*press, event);
        // Erased before the callbacks, so a handler that throws cannot leave its press behind.
        presses.erase(press);
        if (!handler) return;
        handler->OnPointerUp(event);
        if (phase == TouchPhase::Ended && HandlerAt(position) == handler) handler->OnPointerClick();
    });
}

void PointerRouter::Drag(Press& press, const PointerEvent& event) {
    if (event.Delta == Vector2{0}) return;
    const Vector2 travel = event.Position - press.Start;
    // The threshold scales with the canvas: at 2 pixels per unit a drag sets off beyond 28 pixels.
    if (!press.Dragging && glm::length(travel) > DragThreshold * press.Handler->Placed().PixelsPerUnit) {
        press.Dragging = true;
        PointerHandler* taker =
            FindHandler(&press.Handler->Object(), [&](PointerHandler& handler) { return handler.WantsDrag(travel); });
        // The search begins at the holder itself. If that wants the drag, it counts as held here
        // and simply keeps the press.
        if (taker && !IsHeld(*taker)) {
            std::exchange(press.Handler, taker)->OnPointerUp(event);
            taker->OnPointerDown(event);
        }
    }
    press.Handler->OnDrag(event);
}

bool PointerRouter::IsHeld(const PointerHandler& handler) const {
    return std::ranges::any_of(presses, [&](const Press& press) { return press.Handler == &handler; });
}

}  // namespace romp

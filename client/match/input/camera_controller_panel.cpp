/*
 * Remembers which pointer pressed the panel and raises that touch's scaled movement in each late
 * update, until a release raises zero.
 */
#include "client/match/input/camera_controller_panel.h"

#include "platform/engine/input/input_state.h"

namespace romp {
namespace {

// A drag of 10 pixels in x and 5 in y gives (60, -5).
constexpr Vector2 LookPerPixel{6, -1};

}  // namespace

void CameraControllerPanel::OnPointerDown(const PointerEvent& event) {
    if (event.Hit != &Object()) return;
    pressed = true;
    fingerId = event.Pointer;
}

void CameraControllerPanel::OnPointerUp(const PointerEvent&) {
    pressed = false;
    joystickOutputEvent.Raise(Vector2{0});
}

void CameraControllerPanel::LateUpdate() {
    const Touch* touch = pressed ? UserInput().FindTouch(fingerId) : nullptr;
    if (!touch) return;
    if (touch->Phase == TouchPhase::Moved) joystickOutputEvent.Raise(touch->Delta * LookPerPixel);
    // A resting finger reports zero, so that a listener which keeps the last value stops turning.
    if (touch->Phase == TouchPhase::Stationary) joystickOutputEvent.Raise(Vector2{0});
}

}  // namespace romp

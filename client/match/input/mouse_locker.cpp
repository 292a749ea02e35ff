/*
 * Applies the lock to the pointer in every update and lets Escape flip it.
 */
#include "client/match/input/mouse_locker.h"

#include "client/match/camera/camera_follow.h"
#include "platform/engine/input/input_state.h"

namespace romp {

void MouseLocker::Toggle() {
    Locked = !Locked;
    if (auto* camera = Object().Find<CameraFollow>()) camera->SetEnabled(Locked);
}

void MouseLocker::Update() {
    UserInput().SetPointerLocked(Locked);
    // Comes after the lock is applied, so the pointer follows one update later than the camera.
    if (UserInput().WasPressed(Key::Escape)) Toggle();
}

}  // namespace romp

#pragma once

#include "platform/engine/scene/scene_event.h"
#include "platform/engine/ui/pointer_handler.h"

namespace romp {

/// A panel that turns the drags of the finger that pressed it into a look value, anew in every frame.
class CameraControllerPanel final : public PointerHandler {
public:
    SceneEvent<Vector2> joystickOutputEvent;

    ROMP_FIELDS(joystickOutputEvent)

    bool WantsDrag(Vector2) const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void LateUpdate() override;

    bool pressed = false;
    int fingerId = 0;
};

}  // namespace romp

#pragma once

#include "platform/engine/ui/pointer_handler.h"

namespace romp {

/// An unseen area that feeds drags to the axes "Mouse X" and "Mouse Y", while it is enabled.
class LookArea final : public PointerHandler {
public:
    /// Axis units per canvas unit that is dragged to the right and upwards.
    Vector2 Sensitivity{1};
    /// Whether the locked mouse and the gamepad's right stick count as dragging here too. For one area of a scene.
    bool FollowsDevices = false;

    ROMP_FIELDS(Sensitivity, FollowsDevices)

    bool WantsDrag(Vector2) const override { return true; }
    void OnDrag(const PointerEvent& event) override { Feed(event.Delta / Placed().PixelsPerUnit); }

private:
    void Update() override;
    void Feed(Vector2 units) const;
};

}  // namespace romp

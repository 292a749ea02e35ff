#pragma once

#include "platform/engine/scene/component.h"

namespace romp {

/// A plain camera that orbits a target.
class CameraFollow final : public Component {
public:
    ROMP_FIELDS(target, distance, verticalSpeed, horizontalSpeed, yMin, yMax)

    void SetTarget(Ref<Transform> newTarget) { target = std::move(newTarget); }
    /// It keeps turning at these shares of its speeds until it is told otherwise.
    void Rotate(Vector2 rate) { delta = rate; }

private:
    void Start() override;
    void LateUpdate() override;

    Ref<Transform> target;
    float distance = 10;
    float verticalSpeed = 100;  ///< Degrees a second, as is the next.
    float horizontalSpeed = 220;
    float yMin = -10;  ///< The limits of the pitch.
    float yMax = 100;

    float yaw = 0;
    float pitch = 0;
    Vector2 delta{0};
};

}  // namespace romp

#pragma once

#include "platform/engine/scene/component.h"

namespace romp {

/// Moves its object under gravity until the object's origin comes down on a BoxVolume.
class FallingBody final : public Component {
public:
    Vector3 Velocity{0};
    float Gravity = 9.81f;

    ROMP_FIELDS(Velocity, Gravity)

private:
    void PhysicsStep() override;
};

}  // namespace romp

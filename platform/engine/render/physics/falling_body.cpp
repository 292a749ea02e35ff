/*
 * Adds gravity to the velocity in each physics step, then either moves the object by that step or
 * sets it down on the box below and stops it.
 */
#include "platform/engine/render/physics/falling_body.h"

#include "platform/engine/render/physics/box_volume.h"

namespace romp {

void FallingBody::PhysicsStep() {
    Velocity.y -= Gravity * FrameClock::PhysicsStep;
    const Ray down{GetTransform().Position(), -WorldUp};
    const Vector3 step = Velocity * FrameClock::PhysicsStep;
    // Looks only while falling and only as far as this step drops; the object's own boxes are
    // ignored, as they could catch it.
    const auto ground = step.y < 0 ? CastAtVolumes(down, -step.y, Layer::All, &Object()) : std::nullopt;
    GetTransform().SetPosition(ground ? down.At(ground->Distance) : down.Origin + step);
    if (ground) Velocity = Vector3{0};
}

}  // namespace romp

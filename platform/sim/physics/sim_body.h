#pragma once

#include <array>

#include "platform/sim/assets/component_prototype.h"
#include "platform/sim/physics/sim_collider.h"

namespace romp {

/// Makes an entity a ball that falls, rolls and bounces. Its `SimCollider` must be a solid sphere without an offset,
/// and the ball stands still while that is disabled.
struct SimBody {
    static constexpr size_t MaxTouches = 10;

    Fixed Mass = 1;
    Fixed Restitution = 0.6_fx;         ///< The share of its speed that a bounce gives back.
    Fixed Friction = 0.6_fx;            ///< The grip that turns sliding into rolling.
    Fixed RollingResistance = 0.05_fx;  ///< The steepest gradient on which it comes to rest.
    Fixed Drag = 0.15_fx;               ///< The share of its speed that it loses each second.
    FixedVector3 Velocity;
    FixedVector3 AngularVelocity;                 ///< Radians per second about each axis.
    FixedVector3 Force;                           ///< Acts throughout the next step, and is then spent.
    std::array<ColliderId, MaxTouches> Touching;  ///< What it touched in its last step.

    ROMP_FIELDS(Mass, Restitution, Friction, RollingResistance, Drag, Velocity, AngularVelocity, Force, Touching)
    ROMP_PROTOTYPE_FIELDS(Mass, Restitution, Friction, RollingResistance, Drag, Velocity)

    /// At the centre of mass. The velocity changes by `force / Mass` times the length of a tick.
    void AddForce(const FixedVector3& force) { Force += force; }

    static bool Suits(const SimCollider& collider) {
        return collider.Shape.Kind == ShapeKind::Sphere && collider.Shape.Offset == FixedVector3::Zero() &&
               !collider.IsTrigger;
    }

    void Validate(const Json& json) const;
};

}  // namespace romp

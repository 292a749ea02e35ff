#pragma once

#include "platform/sim/frame/sim_system.h"
#include "platform/sim/physics/physics_system.h"

namespace romp {

/// Destroys what rolls into a destroying trigger.
class EntityDestroySystem final : public SimSystem, public Handles<OnTriggerEnter3D> {
public:
    void Handle(SimFrame& frame, const OnTriggerEnter3D& signal) override;
};

/// The kick: a character pushes the body that it touches away from itself.
class ForceApplicationSystem final : public SimSystem, public Handles<OnCollision3D> {
public:
    void Handle(SimFrame& frame, const OnCollision3D& signal) override;
};

/// Tells the client where a body with a `CollideEffector` hits something.
class CollideEffectSystem final : public SimSystem, public Handles<OnCollisionEnter3D> {
public:
    void Handle(SimFrame& frame, const OnCollisionEnter3D& signal) override;
};

}  // namespace romp

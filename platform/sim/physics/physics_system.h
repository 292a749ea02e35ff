#pragma once

#include "platform/sim/frame/sim_system.h"
#include "platform/sim/physics/sim_collider.h"

namespace romp {

/// A ball and something solid that it touches. Of two balls, only one is reported as touching the other.
struct Collision {
    EntityHandle First;        ///< The ball.
    EntityHandle Second;       ///< None for a static collider.
    int32_t StaticIndex = -1;  ///< -1 for an entity.
    FixedVector3 Normal;       ///< From the second towards the first.
    FixedVector3 Point;
};

/// Raised in every tick of a contact.
struct OnCollision3D : Collision {};

/// Raised in the first tick of a contact, before `OnCollision3D`.
struct OnCollisionEnter3D : Collision {};

/// Raised when a ball comes into a trigger. Characters hear of triggers through their `CharacterCallbacks` instead.
struct OnTriggerEnter3D {
    EntityHandle First;        ///< The trigger; none if it is static.
    EntityHandle Second;       ///< The ball.
    int32_t StaticIndex = -1;  ///< -1 if the trigger is an entity.
};

/// Moves each `SimBody` in entity order and raises its signals. A handler may change the frame in any way; no signal
/// names an entity that is gone.
class PhysicsSystem final : public SimSystem {
public:
    void OnInit(SimFrame& frame) override;
    void Update(SimFrame& frame) override;
};

}  // namespace romp

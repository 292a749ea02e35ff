#pragma once

#include "platform/sim/assets/component_prototype.h"
#include "platform/sim/physics/sim_collider.h"

namespace romp {

class SimFrame;

/// How a character moves; an asset. Speeds are in units per second, and their changes in units per second squared.
struct CharacterMoverConfig {
    Fixed Radius = 0.4_fx;
    /// From the feet to the middle of the character, an upright capsule twice as tall as this is high.
    FixedVector3 Offset{0, 0.75_fx, 0};
    Fixed MaxSpeed = 5;
    Fixed Acceleration = 50;
    Fixed Braking = 50;
    Fixed AirAcceleration = 32;
    Fixed AirBraking = 20;
    Fixed Gravity = 26;  ///< Straight down.
    Fixed JumpSpeed = 9.35_fx;
    Fixed MaxFallSpeed = 40;
    Fixed MaxSlope = 50;         ///< Degrees; steeper ground is a wall.
    Fixed StepHeight = 0.35_fx;  ///< The tallest edge that is walked over; less than `Radius`.

    ROMP_FIELDS(Radius, Offset, MaxSpeed, Acceleration, Braking, AirAcceleration, AirBraking, Gravity, JumpSpeed,
                MaxFallSpeed, MaxSlope, StepHeight)

    void Validate(const Json& json) const;
};

/// Hears what a character meets during a move, each collider once. Either call may change the frame in any way.
class CharacterCallbacks {
public:
    /// For everything solid that it touches, the ground under it included. False lets the character pass through.
    /// `hit.Point` lies along the normal from the character's middle (its position plus `Offset`).
    virtual bool OnCharacterCollision3D(SimFrame& frame, EntityHandle character, const SimHit& hit) = 0;
    /// For every trigger that it overlaps or passes through.
    virtual void OnCharacterTrigger3D(SimFrame& frame, EntityHandle character, const SimHit& hit) = 0;

protected:
    ~CharacterCallbacks() = default;
};

/// Walks an entity through the world; its `SimTransform` is at its feet. Rays, balls and other characters meet it
/// through its `SimCollider`, which should be the same capsule.
struct CharacterMover {
    AssetRef<CharacterMoverConfig> Config;  ///< None gives the default settings.
    Fixed MaxSpeed;                         ///< 0 gives the configuration's.
    FixedVector3 Velocity;                  ///< Level on the ground, even on a slope, and exactly zero at rest.
    bool Grounded = false;                  ///< As of the last move.
    int32_t LastMoveTick = 0;

    ROMP_FIELDS(Config, MaxSpeed, Velocity, Grounded, LastMoveTick)
    ROMP_PROTOTYPE_FIELDS(Config)

    const CharacterMoverConfig& Settings(const SimFrame& frame) const;

    /// Takes off in the next move; until then `Grounded` stays as it is. True if the character jumps.
    bool Jump(const SimFrame& frame, bool ignoreGrounded = false);

    /// Moves a character for one tick. The level part of `direction` steers: full speed from a length of 1 on.
    /// A character that was not moved in the tick before, such as one held in a climb, starts from rest.
    static void Move(SimFrame& frame, EntityHandle character, const FixedVector3& direction,
                     CharacterCallbacks* callbacks = nullptr);
};

}  // namespace romp

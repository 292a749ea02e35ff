#pragma once

#include "platform/sim/assets/component_prototype.h"
#include "platform/sim/frame/asset_handle.h"
#include "platform/sim/frame/sim_transform.h"

namespace romp {

struct PlatformConfig;
struct PlatformControllerConfig;

/// A piece of the level that moves and turns along curves, and carries whoever stands on it.
struct Platform {
    int32_t MovementBlockerCount = 0;
    bool ReverseXMovement = false;  ///< The axis is on its way back.
    bool ReverseYMovement = false;
    bool ReverseZMovement = false;
    AssetRef<PlatformConfig> Config;
    Fixed LastRotationCurveEvaluation;
    Fixed RotationAccumulatedTime;  ///< This and the next three are seconds along their curves.
    Fixed XMovementAccumulatedTime;
    Fixed YMovementAccumulatedTime;
    Fixed ZMovementAccumulatedTime;
    FixedVector3 LastMovementCurveEvaluation;
    FixedVector3 PositionDelta;  ///< Of the last tick.
    FixedVector3 PreviousPosition;
    FixedQuaternion PreviousRotation;
    FixedQuaternion RotationDelta;  ///< Of the last tick.

    ROMP_FIELDS(MovementBlockerCount, ReverseXMovement, ReverseYMovement, ReverseZMovement, Config,
                LastRotationCurveEvaluation, RotationAccumulatedTime, XMovementAccumulatedTime,
                YMovementAccumulatedTime, ZMovementAccumulatedTime, LastMovementCurveEvaluation, PositionDelta,
                PreviousPosition, PreviousRotation, RotationDelta)
    ROMP_PROTOTYPE_FIELDS(Config, PreviousRotation, RotationDelta)

    bool CanMove() const { return MovementBlockerCount == 0; }
    void ResetMovementBlockers() { MovementBlockerCount = 0; }

    void Move(const SimFrame& frame, SimTransform& transform);
    void Rotate(const SimFrame& frame, SimTransform& transform);
};

/// A character's riding of platforms, climbing of ledges, air jump and time without its player.
struct PlayerPlatformController {
    int32_t ClimbUpTicks = 0;
    int32_t DisconnectedTicks = 0;
    int32_t LastFrameCollided = 0;  ///< The tick of the last contact with a platform.
    bool ClimbUp = false;
    bool CollidingWithPlatform = false;  ///< From a contact until the next tick has carried the character.
    bool HasDoubleJumped = false;
    bool HeadBlocked = false;
    AssetRef<PlatformControllerConfig> Config;
    EntityHandle Entity;          ///< The platform last stood on.
    EntityHandle EntityPlatform;  ///< The platform being climbed.
    Fixed LastMovementCurveEvaluation;
    Fixed TimeFromPrevPlatformCollision;
    Fixed YMovementAccumulatedTime;  ///< Seconds into the climb.
    FixedVector3 ClimbUpPosition;
    FixedVector3 LastPosition;              ///< Of the platform, at the last contact.
    FixedVector3 LastVelocity;              ///< Of the platform, per tick.
    FixedQuaternion PlatformDeltaRotation;  ///< Of the platform, per tick.

    ROMP_FIELDS(ClimbUpTicks, DisconnectedTicks, LastFrameCollided, ClimbUp, CollidingWithPlatform, HasDoubleJumped,
                HeadBlocked, Config, Entity, EntityPlatform, LastMovementCurveEvaluation, TimeFromPrevPlatformCollision,
                YMovementAccumulatedTime, ClimbUpPosition, LastPosition, LastVelocity, PlatformDeltaRotation)
    ROMP_PROTOTYPE_FIELDS(Config, ClimbUpTicks, DisconnectedTicks, PlatformDeltaRotation)

    /// The platform will carry the character in the next tick.
    void RecordContact(const SimFrame& frame, EntityHandle platform);
    void InheritMotion(const Platform& platform);
    void DropMotion();

    /// These apply a share of the platform's motion that falls from all to nothing at `dampingFactor` per second.
    static void ApplyPosition(SimTransform& transform, FixedVector3 delta, Fixed dampingFactor = 0, Fixed time = 0);
    void ApplyRotation(SimTransform& transform, FixedVector3 pivot, Fixed dampingFactor = 0, Fixed time = 0) const;
};

}  // namespace romp

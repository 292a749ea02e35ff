#pragma once

#include <string>

#include "platform/sim/math/fixed_curve.h"
#include "platform/sim/physics/static_world.h"
#include "simulation/model/level_object_configs.h"

namespace romp {

struct SprintConfig {
    Fixed SprintSpeed = 8;
    Fixed RunSpeed = 6;  ///< While sprint is held with too little stamina to start a sprint.
    Fixed MaxStamina = 1;
    Fixed StaminaRegenRate = 0.1_fx;  ///< Per second.
    Fixed StaminaDrainRate = 0.2_fx;  ///< Per second.
    Fixed SprintStartThreshold = 0.1_fx;

    ROMP_FIELDS(SprintSpeed, RunSpeed, MaxStamina, StaminaRegenRate, StaminaDrainRate, SprintStartThreshold)
};

struct CharacterEventsConfig {
    Fixed FallingSpeedThreshold = 10;  ///< Downward speed above which a character counts as falling.

    ROMP_FIELDS(FallingSpeedThreshold)
};

struct ForceApplicatorConfig {
    Fixed ForceOnTheGround = 1;
    Fixed ForceOnTheAir = 1;

    ROMP_FIELDS(ForceOnTheGround, ForceOnTheAir)
};

/// How a character keeps a platform's motion after leaving it, and how it climbs a ledge.
struct PlatformControllerConfig {
    bool ApplyRotationInertia = true;
    Fixed MoveInertiaDampingFactor = 1;      ///< The share lost per second.
    Fixed RotationInertiaDampingFactor = 1;  ///< The share lost per second.
    Fixed PlayerHeadPenetrationCorrectionFactor = Fixed::FromRaw(9828);
    Fixed HeadOffset = 1.5_fx;
    PlatformAxis PlatformAxisInertia = PlatformAxis::X | PlatformAxis::Y | PlatformAxis::Z;
    FixedCurve YMovementCurve;  ///< Height gained over the seconds of a climb.
    int32_t LayerMask = AllLayers;

    ROMP_FIELDS(ApplyRotationInertia, MoveInertiaDampingFactor, RotationInertiaDampingFactor,
                PlayerHeadPenetrationCorrectionFactor, HeadOffset, PlatformAxisInertia, YMovementCurve, LayerMask)
};

struct AnimationEventData {
    Fixed Time;

    ROMP_FIELDS(Time)
};

struct ClipData {
    std::string ClipName;
    AnimationEventData StartEvent;
    AnimationEventData EndEvent;
    Fixed TotalLength;  ///< Seconds.

    ROMP_FIELDS(ClipName, StartEvent, EndEvent, TotalLength)
};

/// No rule reads it.
struct WeaponSpec {
    SimShape AttackShape;
    int32_t AttackLayers = 0;
    Fixed Damage;
    Fixed KnockbackForce;

    ROMP_FIELDS(AttackShape, AttackLayers, Damage, KnockbackForce)
};

}  // namespace romp

#pragma once

#include "platform/base/enums.h"
#include "platform/sim/frame/asset_handle.h"
#include "platform/sim/math/fixed_curve.h"

namespace romp {

struct EntityTemplate;

enum class PlatformAxis : int32_t { X = 1, Y = 2, Z = 4 };
ROMP_FLAGS(PlatformAxis, X, Y, Z)

enum class RotationAxis : uint8_t { X = 0, Y = 1, Z = 2 };
ROMP_ENUM(RotationAxis, X, Y, Z)

/// Movement curves give distances and run there and back; the rotation curve gives degrees of yaw and repeats.
struct PlatformConfig {
    Fixed MovementAmplitude;  ///< 0 switches movement off.
    Fixed RotationAmplitude;  ///< 0 switches rotation off.
    PlatformAxis MovementAxis{};
    FixedCurve XMovementCurve;
    FixedCurve YMovementCurve;
    FixedCurve ZMovementCurve;
    FixedCurve RotationCurve;

    ROMP_FIELDS(MovementAmplitude, RotationAmplitude, MovementAxis, XMovementCurve, YMovementCurve, ZMovementCurve,
                RotationCurve)
};

/// The curve of `RotationAxis` gives degrees about that axis of the world.
struct RotationConfig {
    romp::RotationAxis RotationAxis = romp::RotationAxis::X;
    Fixed SpeedScale = 1;
    Fixed Amplitude = 1;  ///< 0 switches rotation off.
    FixedCurve XRotationCurve;
    FixedCurve YRotationCurve;
    FixedCurve ZRotationCurve;

    ROMP_FIELDS(RotationAxis, SpeedScale, Amplitude, XRotationCurve, YRotationCurve, ZRotationCurve)
};

struct CoinsSpawnConfig {
    uint16_t InitialNumber = 15;
    uint16_t MaxSpawnAttempts = 10;
    uint16_t MaxNumber = 10;
    Fixed SpawnInterval = 5;   ///< Seconds.
    uint16_t CoinsAmount = 0;  ///< The value of one coin.
    AssetRef<EntityTemplate> EntityPrototype;

    ROMP_FIELDS(InitialNumber, MaxSpawnAttempts, MaxNumber, SpawnInterval, CoinsAmount, EntityPrototype)
};

struct StaminaSpawnConfig {
    uint16_t InitialNumber = 6;
    uint16_t MaxSpawnAttempts = 10;
    uint16_t MaxNumber = 6;
    Fixed SpawnInterval = 10;  ///< Seconds.
    Fixed StaminaAmount;       ///< What one pickup gives.
    AssetRef<EntityTemplate> EntityPrototype;

    ROMP_FIELDS(InitialNumber, MaxSpawnAttempts, MaxNumber, SpawnInterval, StaminaAmount, EntityPrototype)
};

/// The asset of a falling-floor tile's collider. A tile only ever drops if `DestroyDuration` is at most
/// `DamageDuration`.
struct FallingFloorTileConfig {
    uint8_t MaxSteps = 0;   ///< The step with this number starts the tile's destruction.
    Fixed DamageDuration;   ///< Seconds before another step counts.
    Fixed DestroyDuration;  ///< Seconds from the last step to the drop.

    ROMP_FIELDS(MaxSteps, DamageDuration, DestroyDuration)
};

}  // namespace romp

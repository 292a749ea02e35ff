#pragma once

#include "platform/sim/assets/component_prototype.h"
#include "platform/sim/frame/asset_handle.h"
#include "platform/sim/frame/collections.h"
#include "platform/sim/math/fixed_vector.h"
#include "platform/sim/math/sim_random.h"
#include "simulation/model/team.h"

namespace romp {

struct EntityTemplate;
struct RotationConfig;

/// Turns its entity along a curve. Unlike a `Platform` it carries nobody.
struct Rotation {
    bool RandomInitialAccumulation = false;  ///< Start at a random point of the curve.
    AssetRef<RotationConfig> Config;
    Fixed XAccumulatedTime;
    Fixed YAccumulatedTime;
    Fixed ZAccumulatedTime;
    FixedVector3 InitialRotation;  ///< Euler angles.
    FixedVector3 LastRotationCurveEvaluation;

    ROMP_FIELDS(RandomInitialAccumulation, Config, XAccumulatedTime, YAccumulatedTime, ZAccumulatedTime,
                InitialRotation, LastRotationCurveEvaluation)
    ROMP_PROTOTYPE_FIELDS(Config, RandomInitialAccumulation)
};

/// Keeps its entity where it started relative to the target, and destroys it with the target.
struct TransformFollower {
    EntityHandle Target;
    FixedVector3 Offset;
    FixedVector3 RotationOffset;  ///< The target's Euler angles at the start.

    ROMP_FIELDS(Target, Offset, RotationOffset)
    ROMP_PROTOTYPE_FIELDS(Target)
};

/// Creates random templates near its entity at random intervals.
struct EntitySpawner {
    FrameList<AssetRef<EntityTemplate>> EntityPrototypes;
    FrameList<EntityHandle> Spawned;
    Fixed MaxSpawnAmount;
    Fixed NextSpawn;  ///< Seconds from now.
    Fixed SpawnIntervalMax;
    Fixed SpawnIntervalMin;
    Fixed SpawnRadius;
    SimRandom RNG;

    ROMP_FIELDS(EntityPrototypes, Spawned, MaxSpawnAmount, NextSpawn, SpawnIntervalMax, SpawnIntervalMin, SpawnRadius,
                RNG)
};

/// Creates one template at random markers at random intervals.
struct EntitySpawnerByPoints {
    FrameList<FixedVector3> SpawnPoints;  ///< Where the markers were at the start.
    FrameList<EntityHandle> SpawnPointsRefs;
    FrameList<EntityHandle> Spawned;
    uint32_t MaxSpawnAmount = 0;
    AssetRef<EntityTemplate> Prefab;
    Fixed SpawnIntervalMax;
    Fixed SpawnIntervalMin;
    Fixed SpawnPauseTimer;

    ROMP_FIELDS(SpawnPoints, SpawnPointsRefs, Spawned, MaxSpawnAmount, Prefab, SpawnIntervalMax, SpawnIntervalMin,
                SpawnPauseTimer)
    ROMP_PROTOTYPE_FIELDS(MaxSpawnAmount, Prefab, SpawnIntervalMin, SpawnIntervalMax, SpawnPointsRefs)
};

struct EntityTimer {
    EntityHandle Entity;
    Fixed Timer;  ///< Seconds left.

    ROMP_FIELDS(Entity, Timer)
};

/// Only its timers run; no rule deals the damage.
struct Hazard {
    FrameList<EntityTimer> AlreadyDamaged;
    FrameDictionary<EntityHandle, Fixed> DamageDealt;
    Fixed DamageAmount;
    Fixed DamageInterval;

    ROMP_FIELDS(AlreadyDamaged, DamageDealt, DamageAmount, DamageInterval)
};

/// Its collisions are reported to the client.
struct CollideEffector {
    ROMP_FIELDS()
};

struct DestroyableOnTrigger {
    ROMP_FIELDS()
};

/// A trigger that destroys each `DestroyableOnTrigger` that enters it.
struct DestroyerOnTrigger {
    ROMP_FIELDS()
};

/// A body that `ForceApplicator` characters push.
struct ForceReceiver {
    Fixed ForceLimit;  ///< A body that is further than this off the push's course is turned instead of sped up.

    ROMP_FIELDS(ForceLimit)
};

struct CoinComponent {
    int32_t Amount = 0;

    ROMP_FIELDS(Amount)
    ROMP_PROTOTYPE_FIELDS()
};

struct StaminaComponent {
    Fixed Amount;

    ROMP_FIELDS(Amount)
    ROMP_PROTOTYPE_FIELDS()
};

/// The start of an obstacle course.
struct SpawnPoint {
    int32_t Team = 0;

    ROMP_FIELDS(Team)
};

struct GridSpawnPoint {
    bool Used = false;
    EntityHandle PlayerOrBotRef;

    ROMP_FIELDS(Used, PlayerOrBotRef)
    ROMP_PROTOTYPE_FIELDS()
};

/// A start grid: a team's in soccer, nobody's on the falling floor.
struct TeamSpawnGrid {
    romp::Team Team{};
    FrameList<EntityHandle> SpawnPoints;  ///< Entities with a `GridSpawnPoint`.

    ROMP_FIELDS(Team, SpawnPoints)
};

struct SoccerBall {
    uint32_t PointsCount = 0;  ///< What a goal with it scores.

    ROMP_FIELDS(PointsCount)
};

struct SoccerGoal {
    romp::Team Team{};  ///< The side that defends it.

    ROMP_FIELDS(Team)
};

}  // namespace romp

/*
 * Runs two kinds of spawner, one placing entities near its own transform and one at a random
 * marker. Both drop the handles of entities that are gone, compare the rest with MaxSpawnAmount,
 * create at most one entity per round and draw a new random pause. The timers differ: NextSpawn is
 * counted down by TimeLapsedSystem, while SpawnPauseTimer is counted down here.
 */
#include "simulation/systems/level_objects/entity_spawn_system.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"
#include "simulation/model/level_components.h"

namespace romp {
namespace {

template <class Spawner>
Fixed ResetTimer(SimFrame& frame, const Spawner& spawner) {
    return frame.Random().Next(spawner.SpawnIntervalMin, spawner.SpawnIntervalMax);
}

/// Returns how many are left.
int RemoveUnExistsEntities(SimFrame& frame, FrameList<EntityHandle>& list) {
    // Handles of destroyed entities stay in the list until this runs. Without it the count would
    // never fall and a full spawner would stop for good.
    auto entities = frame.Resolve(list);
    entities.RemoveIf([&](EntityHandle entity) { return !frame.Exists(entity); });
    return entities.Count();
}

void SpawnEntity(SimFrame& frame, EntitySpawner& spawner, const FixedVector3& origin) {
    const auto templates = frame.Resolve(spawner.EntityPrototypes);
    if (templates.IsEmpty()) return;
    // Count() is one past the last index, so this relies on the integer form of Next leaving out
    // its upper bound.
    const EntityHandle entity = frame.Create(templates[frame.Random().Next(0, templates.Count())]);
    if (!entity) return;

    FixedVector3& position = frame.Get<SimTransform>(entity).Position;
    // X and Z are set from the spawner, while Y keeps the height that the template gave the
    // entity.
    position.X = origin.X + frame.Random().Next(Fixed{0}, spawner.SpawnRadius);
    position.Z = origin.Z + frame.Random().Next(Fixed{0}, spawner.SpawnRadius);
    // Recording the entity is what makes it count towards MaxSpawnAmount in later rounds.
    frame.Resolve(spawner.Spawned).Add(entity);
}

void SpawnEntityAtPoint(SimFrame& frame, EntitySpawnerByPoints& spawner) {
    const auto points = frame.Resolve(spawner.SpawnPoints);
    if (points.IsEmpty()) return;
    const FixedVector3 position = points[frame.Random().Next(0, points.Count())];
    const EntityHandle entity = frame.Create(spawner.Prefab);
    if (!entity) return;

    frame.Get<SimTransform>(entity).Position = position;
    frame.Resolve(spawner.Spawned).Add(entity);
}

void InitializeSpawnersByPoints(SimFrame& frame) {
    for (auto [entity, spawner] : frame.Each<EntitySpawnerByPoints>()) {
        // Starting with a random pause keeps these spawners from creating something on the first
        // tick when their intervals are above zero.
        spawner.SpawnPauseTimer = ResetTimer(frame, spawner);
        for (const EntityHandle marker : frame.Resolve(spawner.SpawnPointsRefs)) {
            // The marker's position is copied once, so moving or destroying the marker later does
            // not move the spawn point.
            frame.Resolve(spawner.SpawnPoints).Add(frame.Get<SimTransform>(marker).Position);
        }
    }
}

void UpdateSpawners(SimFrame& frame) {
    for (auto [entity, spawner, transform] : frame.Each<EntitySpawner, SimTransform>()) {
        const Fixed alive = RemoveUnExistsEntities(frame, spawner.Spawned);
        if (spawner.NextSpawn > 0) continue;
        if (alive < spawner.MaxSpawnAmount) SpawnEntity(frame, spawner, transform.Position);
        // The pause restarts even when nothing was spawned. If a spawner with a maximum of 3 is
        // full now and loses an entity a tick later, the replacement waits for the rest of the new
        // interval.
        spawner.NextSpawn = ResetTimer(frame, spawner);
    }
}

void UpdateSpawnersByPoints(SimFrame& frame) {
    for (auto [entity, spawner] : frame.Each<EntitySpawnerByPoints>()) {
        spawner.SpawnPauseTimer -= frame.DeltaTime();
        if (spawner.SpawnPauseTimer > 0) continue;
        // The list is cleaned only when a round is due, so between rounds it may still hold
        // handles of destroyed entities.
        const uint32_t alive = RemoveUnExistsEntities(frame, spawner.Spawned);
        if (alive < spawner.MaxSpawnAmount) SpawnEntityAtPoint(frame, spawner);
        spawner.SpawnPauseTimer = ResetTimer(frame, spawner);
    }
}

}  // namespace

void EntitySpawnSystem::OnInit(SimFrame& frame) { InitializeSpawnersByPoints(frame); }

void EntitySpawnSystem::Update(SimFrame& frame) {
    UpdateSpawners(frame);
    UpdateSpawnersByPoints(frame);
}

}  // namespace romp

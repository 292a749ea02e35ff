/*
 * Prepares components at the moment they are added, so that systems can add to their lists
 * straight away. Most handlers resolve a list in the frame and allocate it with the same starting
 * capacity; the one for RespawnPosition sets a rotation instead.
 */
#include "simulation/systems/match/components_added_removed_system.h"

namespace romp {
namespace {

constexpr int InitialCapacity = 8;

}  // namespace

void ComponentsAddedRemovedSystem::Handle(SimFrame& frame, const OnComponentAdded<Weapon>& signal) {
    frame.Resolve(signal.Component.AlreadyHit).Allocate(InitialCapacity);
}

void ComponentsAddedRemovedSystem::Handle(SimFrame& frame, const OnComponentAdded<Health>& signal) {
    frame.Resolve(signal.Component.DamageToAbsorb).Allocate(InitialCapacity);
}

void ComponentsAddedRemovedSystem::Handle(SimFrame& frame, const OnComponentAdded<EntitySpawner>& signal) {
    frame.Resolve(signal.Component.Spawned).Allocate(InitialCapacity);
}

void ComponentsAddedRemovedSystem::Handle(SimFrame& frame, const OnComponentAdded<EntitySpawnerByPoints>& signal) {
    // EntityPrototypes gets no new list here, as SpawnEntity reads the spawner's templates from
    // it.
    frame.Resolve(signal.Component.Spawned).Allocate(InitialCapacity);
    // Starts out without points; EntitySpawnSystem fills it at init from the markers in
    // SpawnPointsRefs.
    frame.Resolve(signal.Component.SpawnPoints).Allocate(InitialCapacity);
}

void ComponentsAddedRemovedSystem::Handle(SimFrame& frame, const OnComponentAdded<Hazard>& signal) {
    frame.Resolve(signal.Component.AlreadyDamaged).Allocate(InitialCapacity);
}

void ComponentsAddedRemovedSystem::Handle(SimFrame& frame,
                                          const OnComponentAdded<VisitedRespawnPointsStorage>& signal) {
    frame.Resolve(signal.Component.visitedRespawns).Allocate(InitialCapacity);
}

void ComponentsAddedRemovedSystem::Handle(SimFrame&, const OnComponentAdded<RespawnPosition>& signal) {
    // A quaternion of all zeros is no rotation, so the field needs the identity before anyone
    // reads it.
    signal.Component.rotation = FixedQuaternion::Identity();
}

void ComponentsAddedRemovedSystem::Handle(SimFrame& frame, const OnComponentAdded<PathHolder>& signal) {
    // This list sits one level deeper, inside the component's PointsGroup.
    frame.Resolve(signal.Component.PointsGroup.Points).Allocate(InitialCapacity);
}

}  // namespace romp

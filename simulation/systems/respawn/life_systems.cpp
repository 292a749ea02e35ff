/*
 * Keeps a character's components in step with death, respawn and a change of respawn position. The
 * systems act only on signals and have no work per tick.
 */
#include "simulation/systems/respawn/life_systems.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/physics/sim_collider.h"
#include "simulation/model/character_components.h"
#include "simulation/model/events.h"

namespace romp {

void DeathSystem::Handle(SimFrame& frame, const OnEntityDeath& signal) {
    if (auto* collider = frame.TryGet<SimCollider>(signal.Entity)) collider->Enabled = false;
}

// Undoes the death handler by enabling the collider again, and also clears IsDead, which that
// handler does not set.
void DeathSystem::Handle(SimFrame& frame, const OnRespawnEntity& signal) {
    if (auto* state = frame.TryGet<DeathState>(signal.Character)) state->IsDead = false;
    if (auto* collider = frame.TryGet<SimCollider>(signal.Character)) collider->Enabled = true;
}

void FinishSystem::Handle(SimFrame& frame, const OnRespawnEntity& signal) { frame.Remove<Finished>(signal.Character); }

void VisitRespawnPointsSystem::Handle(SimFrame& frame, const OnRespawnPositionChanged& signal) {
    auto* storage = frame.TryGet<VisitedRespawnPointsStorage>(signal.Character);
    const auto* link = frame.TryGet<PlayerLink>(signal.Character);
    // Add comes last, so nothing is recorded for a character without a PlayerLink. It also decides
    // on the event: a position already in the set raises none.
    if (storage && link && frame.Resolve(storage->visitedRespawns).Add(signal.Position)) {
        frame.Events().Raise(EventOnVisitNewRespawnPoint{.player = link->Player, .visitedPoint = signal.Position});
    }
}

}  // namespace romp

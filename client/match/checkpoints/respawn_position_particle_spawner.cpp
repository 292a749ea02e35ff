/*
 * Spawns one instance of an effect for each respawn position change that the simulation reports,
 * at the event's new position, without asking whose it is.
 */
#include "client/match/checkpoints/respawn_position_particle_spawner.h"

#include "platform/views/fixed_conversions.h"
#include "platform/views/sim_events.h"

namespace romp {

void RespawnPositionParticleSpawner::Start() { ListenToEvent(*this, &RespawnPositionParticleSpawner::SpawnParticle); }

void RespawnPositionParticleSpawner::SpawnParticle(const EventRespawnPositionChanged& event) {
    particle->Instantiate(&Object(), ToFloat(event.newPosition));
}

}  // namespace romp

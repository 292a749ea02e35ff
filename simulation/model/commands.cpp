/*
 * Applies the two respawn commands to their entity's components and registers the command kinds;
 * an entity without the needed component is left as it is.
 */
#include "simulation/model/commands.h"

namespace romp {

void CommandRespawnEntity::Execute(SimFrame& frame) const {
    if (auto* request = frame.TryGet<RespawnRequest>(Entity)) request->IsActive = true;
}

void CommandSetNewRespawnPosition::Execute(SimFrame& frame) const {
    if (auto* respawn = frame.TryGet<RespawnPosition>(Entity)) {
        respawn->SetData(frame, Entity, NewRespawnPosition, NewRespawnRotation);
    }
}

// Add a new kind at the end, since inserting one shifts the numbers of those after it.
void AddCommandFactoriesUser(CommandFactories& factories) {
    factories.Add<CommandRespawnEntity>();
    factories.Add<CommandSetNewRespawnPosition>();
    factories.Add<CommandSpawnPlayerCharacter>();
    factories.Add<CommandSpawnPlayerCharacterAtPoint>();
    factories.Add<CommandChangeSkin>();
    factories.Add<CommandPlayerIsReady>();
}

}  // namespace romp

/*
 * Waits until the runner names a local player, then sends a single spawn command, unless the
 * verified frame already holds that player's character.
 */
#include "client/match/entry/player_character_creator.h"

#include "client/match/entry/local_player.h"
#include "platform/views/sim_events.h"
#include "simulation/model/commands.h"
#include "simulation/model/events.h"

namespace romp {

PlayerCharacterCreator::PlayerCharacterCreator(std::vector<SimTransform> reachedCheckpoints)
    : reachedCheckpoints(std::move(reachedCheckpoints)),
      waitingForPlayer(SubscribeToEvent<EventLocalPlayerDataSet>([this](const auto&) { TrySpawnPlayerEntity(); })) {
    // The event may have been raised before this object subscribed, so a game that is already
    // there is tried at once.
    if (DefaultRunner().HasGame()) TrySpawnPlayerEntity();
}

void PlayerCharacterCreator::TrySpawnPlayerEntity() {
    const PlayerSlot player = GetLocalPlayer();
    if (!player) return Log::Warning("Cant find local player");
    // Reset only after a player was found, so a failed attempt keeps waiting for the next event.
    waitingForPlayer.Reset();
    // Someone who is back before a bot took over still has theirs.
    if (!CharacterOf(*DefaultRunner().Verified(), player)) SpawnPlayerEntity(player);
}

void PlayerCharacterCreator::SpawnPlayerEntity(PlayerSlot player) const {
    if (reachedCheckpoints.empty()) return DefaultRunner().SendCommand(CommandSpawnPlayerCharacter{player});
    const SimTransform& start = reachedCheckpoints.back();
    CommandSpawnPlayerCharacterAtPoint command{player, start.Position, start.Rotation};
    // The starting point counts as visited too: with A, B and C reached, the character starts at C
    // and VisitedPoints holds all three.
    for (const SimTransform& checkpoint : reachedCheckpoints) command.VisitedPoints.push_back(checkpoint.Position);
    DefaultRunner().SendCommand(command);
}

}  // namespace romp

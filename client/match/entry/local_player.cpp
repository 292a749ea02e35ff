/*
 * Tells which players belong to this client, asking the runner afresh on each call so that no
 * answer outlives its game.
 */
#include "client/match/entry/local_player.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/views/sim_host.h"
#include "simulation/model/character_components.h"

namespace romp {

PlayerSlot GetLocalPlayer() {
    const auto players = DefaultRunner().LocalPlayers();
    return players.empty() ? PlayerSlot{} : players.front();
}

bool IsLocalCharacter(const SimFrame* frame, EntityHandle entity) {
    // An entity that has no PlayerLink in this frame counts as not local.
    const PlayerLink* link = frame ? frame->TryGet<PlayerLink>(entity) : nullptr;
    return link && DefaultRunner().IsLocal(link->Player);
}

}  // namespace romp

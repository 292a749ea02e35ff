#pragma once

#include "platform/sim/frame/entity_handle.h"
#include "platform/sim/frame/player_slot.h"

namespace romp {

class SimFrame;

/// The first player of this client; none without a game, and for a spectator.
PlayerSlot GetLocalPlayer();

/// Whether a player of this client controls the entity in that frame. False without a frame.
bool IsLocalCharacter(const SimFrame* frame, EntityHandle entity);

}  // namespace romp

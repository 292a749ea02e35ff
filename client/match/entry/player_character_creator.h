#pragma once

#include <vector>

#include "platform/base/observer_list.h"
#include "platform/sim/frame/player_slot.h"
#include "platform/sim/frame/sim_transform.h"

namespace romp {

/// Asks for the local player's character, once, as soon as that player is known.
class PlayerCharacterCreator {
public:
    /// The character starts at the last of the checkpoints that were reached in an earlier run, or with none at the
    /// mode's own start.
    explicit PlayerCharacterCreator(std::vector<SimTransform> reachedCheckpoints = {});
    PlayerCharacterCreator(const PlayerCharacterCreator&) = delete;

private:
    void TrySpawnPlayerEntity();
    void SpawnPlayerEntity(PlayerSlot player) const;

    std::vector<SimTransform> reachedCheckpoints;
    Subscription waitingForPlayer;
};

}  // namespace romp

#pragma once

#include "platform/sim/frame/player_slot.h"
#include "platform/sim/frame/sim_system.h"

namespace romp {

struct OnPlayerConnected {
    PlayerSlot Player;
};

struct OnPlayerDisconnected {
    PlayerSlot Player;
};

/// Turns changes of the "player not present" input flag into the two signals, slot by slot.
class PlayerConnectionSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace romp

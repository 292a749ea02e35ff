#pragma once

#include "platform/sim/frame/player_connection_system.h"
#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Lets a bot carry on with the character of a player who leaves, as often as the level allows.
class BotsReplaceSystem final : public SimSystem, public Handles<OnPlayerDisconnected> {
public:
    void Handle(SimFrame& frame, const OnPlayerDisconnected& signal) override;
};

}  // namespace romp

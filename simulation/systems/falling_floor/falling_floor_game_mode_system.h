#pragma once

#include "platform/sim/frame/sim_system.h"
#include "simulation/model/signals.h"

namespace romp {

/// Whoever falls loses. The match ends when one player and no bot is left, and that player wins.
class FallingFloorGameModeSystem final : public SimSystem, public Handles<OnEntityDeath, OnGameEnded> {
public:
    void OnInit(SimFrame& frame) override;
    void OnDisabled(SimFrame& frame) override;
    void Handle(SimFrame& frame, const OnEntityDeath& signal) override;
    void Handle(SimFrame& frame, const OnGameEnded& signal) override;
};

}  // namespace romp

#pragma once

#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/character_components.h"
#include "simulation/model/signals.h"

namespace romp {

/// Whoever falls loses. The match ends when one player and no bot is left, and that player wins.
class FallingFloorGameModeSystem final : public SimSystem,
                                         public Handles<OnEntityDeath, OnComponentRemoved<DeathState>, OnGameEnded> {
public:
    void OnInit(SimFrame& frame) override;
    void OnDisabled(SimFrame& frame) override;
    void Handle(SimFrame& frame, const OnEntityDeath& signal) override;
    /// The character of a player who has left is being destroyed.
    void Handle(SimFrame& frame, const OnComponentRemoved<DeathState>& signal) override;
    void Handle(SimFrame& frame, const OnGameEnded& signal) override;
};

}  // namespace romp

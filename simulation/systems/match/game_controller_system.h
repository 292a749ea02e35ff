#pragma once

#include "platform/sim/frame/player_connection_system.h"
#include "platform/sim/frame/sim_system.h"
#include "simulation/model/signals.h"

namespace romp {

/// Runs the match's life cycle: waiting for the players, the countdown, the match clock and the end.
class GameControllerSystem final : public SimSystem,
                                   public Handles<OnPlayerConnected, OnPlayerDisconnected, OnGameEnded> {
public:
    void OnInit(SimFrame& frame) override;
    void Update(SimFrame& frame) override;
    void Handle(SimFrame& frame, const OnPlayerConnected& signal) override;
    void Handle(SimFrame& frame, const OnPlayerDisconnected& signal) override;
    void Handle(SimFrame& frame, const OnGameEnded& signal) override;
};

}  // namespace romp

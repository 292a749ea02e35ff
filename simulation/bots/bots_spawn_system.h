#pragma once

#include "platform/sim/frame/sim_system.h"
#include "simulation/model/signals.h"

namespace romp {

/// Creates the level's bots: at its spawners and start points when the match is set up, and on the grid points
/// that are still free when the countdown begins.
class BotsSpawnSystem final : public SimSystem, public Handles<OnGameStarting> {
public:
    void OnInit(SimFrame& frame) override;
    void Handle(SimFrame& frame, const OnGameStarting& signal) override;
};

}  // namespace romp

#pragma once

#include "platform/sim/frame/sim_system.h"
#include "platform/sim/physics/physics_system.h"
#include "simulation/model/signals.h"

namespace romp {

/// Keeps the score, and tells each player at the end whether its team won. A draw is a loss for all.
class SoccerGameModeSystem final : public SimSystem, public Handles<OnTriggerEnter3D, OnGameEnded> {
public:
    void OnInit(SimFrame& frame) override;
    void Handle(SimFrame& frame, const OnTriggerEnter3D& signal) override;
    void Handle(SimFrame& frame, const OnGameEnded& signal) override;
};

}  // namespace romp

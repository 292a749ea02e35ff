#pragma once

#include "platform/sim/frame/sim_system.h"
#include "simulation/model/signals.h"

namespace romp {

/// Takes a dead character out of the physical world until it respawns.
class DeathSystem final : public SimSystem, public Handles<OnEntityDeath, OnRespawnEntity> {
public:
    void Handle(SimFrame& frame, const OnEntityDeath& signal) override;
    void Handle(SimFrame& frame, const OnRespawnEntity& signal) override;
};

/// A character that respawns after the finish runs again.
class FinishSystem final : public SimSystem, public Handles<OnRespawnEntity> {
public:
    void Handle(SimFrame& frame, const OnRespawnEntity& signal) override;
};

/// Records the checkpoints that each player reaches, and reports the first visit to each.
class VisitRespawnPointsSystem final : public SimSystem, public Handles<OnRespawnPositionChanged> {
public:
    void Handle(SimFrame& frame, const OnRespawnPositionChanged& signal) override;
};

}  // namespace romp

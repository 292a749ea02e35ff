/*
 * Fills in the shared pickup spawner for stamina, with no condition on game mode or ground, and
 * handles the signal that a pickup was taken.
 */
#pragma once

#include "simulation/model/game_init_data.h"
#include "simulation/model/signals.h"
#include "simulation/model/singleton_components.h"
#include "simulation/systems/pickups/pickup_spawn_system.h"

namespace romp {

/// Spawns stamina pickups in any mode, and gives their stamina to whoever picks them up.
class StaminaSpawnSystem final : public PickupSpawnSystem<StaminaSpawnComponent>, public Handles<OnStaminaPickedUp> {
public:
    void Handle(SimFrame& frame, const OnStaminaPickedUp& signal) override;

private:
    bool IsActiveGameMode(GameMode) const override { return true; }
    const PickupSpawnAreas& Areas(const GameInitData& level) const override { return level.StaminaSpawnAreasData; }
    // The first position drawn is accepted, so the base class gets to its warning only if
    // MaxSpawnAttempts allows no attempt at all.
    bool CanBeCreated(const SimFrame&, const FixedVector3&) const override { return true; }
    void Fill(SimFrame& frame, EntityHandle pickup, const StaminaSpawnComponent& spawner) const override;
    void WarnAttemptsExceeded() const override;
};

}  // namespace romp

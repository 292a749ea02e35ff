#pragma once

#include "simulation/model/game_init_data.h"
#include "simulation/model/signals.h"
#include "simulation/model/singleton_components.h"
#include "simulation/systems/pickups/pickup_spawn_system.h"

namespace romp {

/// Spawns coins over solid ground and removes those that are picked up. No coin spawner runs on a course.
class CoinsSpawnSystem : public PickupSpawnSystem<CoinsSpawnComponent>, public Handles<OnCoinPickedUp> {
public:
    void Handle(SimFrame& frame, const OnCoinPickedUp& signal) final;

private:
    const PickupSpawnAreas& Areas(const GameInitData& level) const final { return level.CoinsSpawnAreasData; }
    void Fill(SimFrame& frame, EntityHandle coin, const CoinsSpawnComponent& spawner) const final;
    void WarnAttemptsExceeded() const final;
};

/// The first thing below the coin must be solid.
class SoccerCoinsSpawnSystem final : public CoinsSpawnSystem {
    bool IsActiveGameMode(GameMode mode) const override { return mode == GameMode::Soccer; }
    bool CanBeCreated(const SimFrame& frame, const FixedVector3& position) const override;
};

/// Something below the coin must be solid.
class FallingFloorCoinsSpawnSystem final : public CoinsSpawnSystem {
    bool IsActiveGameMode(GameMode mode) const override { return mode == GameMode::FallingFloor; }
    bool CanBeCreated(const SimFrame& frame, const FixedVector3& position) const override;
};

}  // namespace romp

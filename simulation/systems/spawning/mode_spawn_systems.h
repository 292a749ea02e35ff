#pragma once

#include "platform/sim/frame/sim_transform.h"
#include "simulation/systems/spawning/player_spawn_system.h"

namespace romp {

/// On a course, players start in a row beside the first spawn point.
class KeltoPlayerSpawnSystem final : public PlayerSpawnSystem {
protected:
    bool IsActiveGameMode(GameMode mode) const override;
    SimTransform GetStartSpawnPoint(SimFrame& frame, EntityHandle character, PlayerSlot player) const override;
};

/// In soccer, a player joins the smaller team and starts on its grid.
class SoccerPlayerSpawnSystem final : public PlayerSpawnSystem {
protected:
    bool IsActiveGameMode(GameMode mode) const override;
    SimTransform GetStartSpawnPoint(SimFrame& frame, EntityHandle character, PlayerSlot player) const override;
    void OnPlayerCharacterCreate(SimFrame& frame, EntityHandle character) const override;
};

/// On the falling floor, players start on the grids that belong to no team.
class FallingFloorPlayerSpawnSystem final : public PlayerSpawnSystem {
protected:
    bool IsActiveGameMode(GameMode mode) const override;
    SimTransform GetStartSpawnPoint(SimFrame& frame, EntityHandle character, PlayerSlot player) const override;
};

}  // namespace romp

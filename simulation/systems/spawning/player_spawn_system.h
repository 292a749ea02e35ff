#pragma once

#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/frame/simulation.h"
#include "simulation/model/game_mode.h"

namespace romp {

/// Creates a player's character when its client asks for one. Exactly one derived system is active in a match.
class PlayerSpawnSystem : public SimSystem, public Handles<OnPlayerDataSet> {
public:
    void OnInit(SimFrame& frame) final;
    void Update(SimFrame& frame) final;
    void Handle(SimFrame& frame, const OnPlayerDataSet& signal) final;

protected:
    virtual bool IsActiveGameMode(GameMode mode) const = 0;
    virtual SimTransform GetStartSpawnPoint(SimFrame& frame, EntityHandle character, PlayerSlot player) const = 0;
    virtual void OnPlayerCharacterCreate(SimFrame&, EntityHandle) const {}

private:
    void ExecuteSpawnPlayerEntityCommands(SimFrame& frame) const;
    void ExecuteSpawnPlayerEntityAtPointCommands(SimFrame& frame) const;
    /// None, with a warning, when the player has one already, or its data is missing or names no character.
    EntityHandle CreatePlayerCharacter(SimFrame& frame, PlayerSlot player) const;

    bool isActiveGameMode = false;
};

/// Stands a new character at `start` and makes that its respawn point, without counting it as a checkpoint.
void PlaceAtStart(SimFrame& frame, EntityHandle character, const SimTransform& start);

}  // namespace romp

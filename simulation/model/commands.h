#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/math/fixed_quaternion.h"
#include "simulation/model/character_components.h"

namespace romp {

struct CommandRespawnEntity {
    EntityHandle Entity;

    ROMP_FIELDS(Entity)

    void Execute(SimFrame& frame) const;
};

struct CommandSetNewRespawnPosition {
    EntityHandle Entity;
    FixedVector3 NewRespawnPosition;
    FixedQuaternion NewRespawnRotation;

    ROMP_FIELDS(Entity, NewRespawnPosition, NewRespawnRotation)

    void Execute(SimFrame& frame) const;
};

/// Creates the player's character at the mode's start.
struct CommandSpawnPlayerCharacter {
    PlayerSlot Player;

    ROMP_FIELDS(Player)
};

/// Creates the player's character at a checkpoint that it reached in an earlier run.
struct CommandSpawnPlayerCharacterAtPoint {
    PlayerSlot Player;
    FixedVector3 SpawnPosition;
    FixedQuaternion SpawnRotation;
    std::vector<FixedVector3> VisitedPoints;

    ROMP_FIELDS(Player, SpawnPosition, SpawnRotation, VisitedPoints)
};

struct CommandChangeSkin {
    PlayerSlot Player;
    std::optional<std::string> SkinId;  ///< The saved character's JSON text.

    ROMP_FIELDS(Player, SkinId)
};

struct CommandPlayerIsReady {
    PlayerSlot Player;

    ROMP_FIELDS(Player)
};

/// The order fixes each command's number on the wire.
void AddCommandFactoriesUser(CommandFactories& factories);

/// Calls `execute` with each of this tick's commands of one kind, in slot order. A command acts only for its sender,
/// so one that names another player, or anything but the sender's own character, is skipped.
template <class Command, class Execute>
void ForEachCommand(SimFrame& frame, Execute execute) {
    for (int slot = 0; slot < frame.PlayerCount(); ++slot) {
        const PlayerSlot sender = PlayerSlot::FromIndex(slot);
        const Command* command = frame.GetPlayerCommand<Command>(sender);
        if (!command) continue;

        if constexpr (requires { command->Player; }) {
            if (command->Player == sender) execute(*command);
        } else {
            const PlayerLink* owner = frame.TryGet<PlayerLink>(command->Entity);
            if (owner && owner->Player == sender) execute(*command);
        }
    }
}

}  // namespace romp

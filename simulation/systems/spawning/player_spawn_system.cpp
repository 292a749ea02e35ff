/*
 * Turns the spawn commands of players into characters in the frame. OnInit settles whether the
 * system serves the mode of this match, and an inactive one ignores updates and signals from then
 * on. Update runs the plain spawn commands first and, on a course, also those that name a
 * checkpoint. Both go through CreatePlayerCharacter, which checks the request and builds the
 * entity, and end in PlaceAtStart.
 */
#include "simulation/systems/spawning/player_spawn_system.h"

#include "platform/base/log.h"
#include "platform/sim/assets/entity_template.h"
#include "platform/sim/bots/bot_agent.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/physics/character_mover.h"
#include "simulation/model/character_components.h"
#include "simulation/model/commands.h"
#include "simulation/model/events.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/platform_components.h"
#include "simulation/model/runtime_player.h"
#include "simulation/systems/respawn/checkpoints.h"

namespace romp {
namespace {

// The prototype comes from the player's own data, so it is checked for the parts a player's
// character needs before anything is created from it. A template with a BotAgent is refused even
// if it has all the rest.
bool IsCharacter(const EntityTemplate* description) {
    return description && description->Components.Find<PlayerID>() && description->Components.Find<CharacterMover>() &&
           description->Components.Find<PlayerPlatformController>() && !description->Components.Find<BotAgent>();
}

// Needs the storage component that CreatePlayerCharacter adds, so it can only run on a character
// made there.
void SetVisitedPoints(SimFrame& frame, EntityHandle character, const std::vector<FixedVector3>& points) {
    auto visited = frame.Resolve(frame.Get<VisitedRespawnPointsStorage>(character).visitedRespawns);
    for (const FixedVector3& point : points) visited.Add(point);
}

}  // namespace

void PlayerSpawnSystem::OnInit(SimFrame& frame) {
    isActiveGameMode = IsActiveGameMode(GetGameInitData(frame).GameMode);
}

void PlayerSpawnSystem::Update(SimFrame& frame) {
    if (!isActiveGameMode) return;
    ExecuteSpawnPlayerEntityCommands(frame);
    // Where there are no checkpoints to resume at, choosing one's own start would only be a way to cheat.
    if (IsCourse(GetGameInitData(frame).GameMode)) ExecuteSpawnPlayerEntityAtPointCommands(frame);
}

void PlayerSpawnSystem::Handle(SimFrame& frame, const OnPlayerDataSet& signal) {
    // Only the active system answers, so several spawn systems in one simulation still raise the
    // event once.
    if (isActiveGameMode) frame.Events().Raise(EventLocalPlayerDataSet{.Player = signal.Player});
}

void PlayerSpawnSystem::ExecuteSpawnPlayerEntityCommands(SimFrame& frame) const {
    ForEachCommand<CommandSpawnPlayerCharacter>(frame, [&](const CommandSpawnPlayerCharacter& command) {
        if (const EntityHandle character = CreatePlayerCharacter(frame, command.Player)) {
            // The start point is asked for after creation because it may depend on the character:
            // soccer looks up the team it was just given.
            PlaceAtStart(frame, character, GetStartSpawnPoint(frame, character, command.Player));
        }
    });
}

void PlayerSpawnSystem::ExecuteSpawnPlayerEntityAtPointCommands(SimFrame& frame) const {
    ForEachCommand<CommandSpawnPlayerCharacterAtPoint>(frame, [&](const CommandSpawnPlayerCharacterAtPoint& command) {
        const StaticCollider* checkpoint = FindCheckpoint(frame, command.SpawnPosition);
        // The position and the whole list of visited points are checked before anything is
        // created, so a refused command leaves no half-made character behind.
        if (!checkpoint || !AreCheckpoints(frame, command.VisitedPoints)) {
            Log::Warning("Player {} asked to start at, or to have visited, a point that is no checkpoint of the level",
                         command.Player.Index());
            // Leaves the lambda for this command only; the loop goes on to the others.
            return;
        }
        if (const EntityHandle character = CreatePlayerCharacter(frame, command.Player)) {
            SetVisitedPoints(frame, character, command.VisitedPoints);
            // The transform is the collider's own, not the one in the command, so a client can
            // select a checkpoint but not shift or turn its start.
            PlaceAtStart(frame, character, {checkpoint->Position, checkpoint->Rotation});
        }
    });
}

EntityHandle PlayerSpawnSystem::CreatePlayerCharacter(SimFrame& frame, PlayerSlot player) const {
    if (CharacterOf(frame, player)) {
        Log::Warning("Player {} asked for a second character", player.Index());
        return {};
    }
    const std::optional<RuntimePlayer> data = frame.GetPlayerData<RuntimePlayer>(player);
    if (!data) {
        Log::Warning("Player {} asked for a character before sending its data", player.Index());
        return {};
    }
    if (!IsCharacter(frame.Assets().Find(data->CharacterPrototype))) {
        Log::Warning("Player {} asked for a template that is not a player's character", player.Index());
        return {};
    }
    const EntityHandle character = frame.Create(data->CharacterPrototype);
    if (!character) return {};

    // PlayerID is already in the prototype, as IsCharacter made sure, so it is only filled in; the
    // components below are put on here.
    frame.Get<PlayerID>(character).Player = player;
    frame.Set(character, PlayerLink{player});
    frame.Add<VisitedRespawnPointsStorage>(character);
    frame.Add<RespawnRequest>(character);
    frame.Add<RespawnPosition>(character);
    frame.Add<DeathState>(character);
    frame.Add<InputHolder>(character);
    frame.Set(character, NickNameHolder{FixedString::FromUtf8(data->PlayerName.value_or(""))});
    // Runs once the components are in place, so an override can use them, but before the character
    // has been moved to its start.
    OnPlayerCharacterCreate(frame, character);
    return character;
}

void PlaceAtStart(SimFrame& frame, EntityHandle character, const SimTransform& start) {
    frame.Get<SimTransform>(character) = start;
    if (auto* respawn = frame.TryGet<RespawnPosition>(character)) {
        respawn->SetDataWithoutNotification(start.Position, start.Rotation);
    }
}

}  // namespace romp

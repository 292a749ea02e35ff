/*
 * Turns respawn requests into respawns, in four steps per tick. Commands are carried out first,
 * then tagged characters get a drawn respawn point, and last each active request is served.
 * RespawnRequest.IsActive and RespawnPosition carry the result from step to step, so the serving
 * step must stay last for a request to take effect in the same tick.
 */
#include "simulation/systems/respawn/respawn_system.h"

#include "platform/base/log.h"
#include "platform/sim/bots/bot_agent.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/physics/character_mover.h"
#include "simulation/model/bot_components.h"
#include "simulation/model/character_components.h"
#include "simulation/model/commands.h"
#include "simulation/model/events.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/signals.h"
#include "simulation/systems/respawn/checkpoints.h"

namespace romp {
namespace {

constexpr Fixed FullHealth = 100;

void ExecuteRespawnCommands(SimFrame& frame) {
    // Whoever falls off the falling floor is out for good.
    if (GetGameInitData(frame).GameMode == GameMode::FallingFloor) return;
    ForEachCommand<CommandRespawnEntity>(frame, [&](const auto& command) { command.Execute(frame); });
}

void ExecuteSetRespawnPositionCommands(SimFrame& frame) {
    // This is for picking a checkpoint. On a pitch it would let a player appear anywhere.
    if (!IsCourse(GetGameInitData(frame).GameMode)) return;
    ForEachCommand<CommandSetNewRespawnPosition>(frame, [&](const CommandSetNewRespawnPosition& command) {
        const StaticCollider* checkpoint = FindCheckpoint(frame, command.NewRespawnPosition);
        if (!checkpoint) {
            const int player = frame.Get<PlayerLink>(command.Entity).Player.Index();
            return Log::Warning("Player {} asked to respawn at a point that is no checkpoint of the level", player);
        }
        // The command is built anew with the checkpoint's own position and rotation, so the
        // rotation that the client sent is not used.
        CommandSetNewRespawnPosition{command.Entity, checkpoint->Position, checkpoint->Rotation}.Execute(frame);
    });
}

/// One of the level's bot start points, or for a bot perhaps one of its spawners. None when there are none.
std::optional<SimTransform> DrawRespawnPoint(SimFrame& frame, EntityHandle character) {
    const GameInitData::BotsSpawnDataHolder& data = GetGameInitData(frame).BotsSpawnData;
    const auto spawners = frame.Each<BotsSpawner, SimTransform>();
    // Spawners count only for a bot, and only if the level's data includes them; for anyone else
    // the draw covers the start points alone.
    const int extraCount =
        frame.Has<BotAgent>(character) && data.IncludeInitialsSpawnPointsToRespawn ? spawners.Count() : 0;

    // One draw covers both lists, start points first. With 4 start points and 2 spawners the index
    // runs from 0 to 5: 0 to 3 pick a start point, and 5 leaves 1 to skip, which picks the second
    // spawner. SpawnPoints must hold at least maxSpawnPointToSpawnBot entries.
    const int index = frame.Random().Next(0, data.maxSpawnPointToSpawnBot + extraCount);
    if (index < data.maxSpawnPointToSpawnBot) {
        return SimTransform{data.SpawnPoints[index].Position, data.SpawnPoints[index].Rotation};
    }
    if (extraCount == 0) return std::nullopt;

    int toSkip = index - data.maxSpawnPointToSpawnBot;
    for (auto [entity, spawner, transform] : spawners) {
        if (toSkip-- == 0) return transform;
    }
    return std::nullopt;
}

void RespawnAtRandomRespawnPoint(SimFrame& frame) {
    for (auto [character, request, respawn, tag] :
         frame.Each<RespawnRequest, RespawnPosition, RespawnAtRandomRespawnPointComp>()) {
        // A request that is already active is served at the present respawn point. The tag stays
        // on, and is looked at again in the next tick.
        if (request.IsActive) continue;
        if (const auto point = DrawRespawnPoint(frame, character)) {
            respawn.SetData(frame, character, point->Position, point->Rotation);
        }
        // The tag goes even if no point was drawn; the character then respawns at the position it
        // already had. Activating the request here lets RespawnEntities serve it in this same
        // tick.
        frame.Remove<RespawnAtRandomRespawnPointComp>(character);
        request.IsActive = true;
    }
}

void RespawnEntities(SimFrame& frame) {
    // Only a respawn writes the transform, so the walk does not note everyone as moved.
    for (auto [character, request, transform, respawn] :
         frame.Each<RespawnRequest, const SimTransform, const RespawnPosition>()) {
        // Reads and clears the flag in one step, so that one request gives one respawn.
        if (!std::exchange(request.IsActive, false)) continue;

        frame.Get<SimTransform>(character) = {respawn.position, respawn.rotation};
        if (auto* health = frame.TryGet<Health>(character)) {
            // Emptied along with the refill, so that damage queued before the respawn is not
            // carried over to the restored health.
            frame.Resolve(health->DamageToAbsorb).Clear();
            health->Amount = FullHealth;
        }
        // Speed from before the respawn, such as that of a fall, would otherwise carry on at the
        // new place.
        if (auto* mover = frame.TryGet<CharacterMover>(character)) mover->Velocity = FixedVector3::Zero();
        // Raised once position, health and velocity are set, so that handlers find the character
        // already in its new place. DeathSystem relies on this signal to enable the collider
        // again.
        frame.Raise(OnRespawnEntity{character});
        frame.Events().Raise(EventOnRespawnEntity{.Entity = character});
    }
}

}  // namespace

void RespawnSystem::Update(SimFrame& frame) {
    ExecuteRespawnCommands(frame);
    ExecuteSetRespawnPositionCommands(frame);
    RespawnAtRandomRespawnPoint(frame);
    RespawnEntities(frame);
}

}  // namespace romp

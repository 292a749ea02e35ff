/*
 * Creates bots in two stages and gives each a name and a place. Setting up the match fills the
 * spawners and then the level's spawn points; the start of the game fills free grid points, but
 * only in modes that aren't courses. Bots are counted in GameGlobals as they are created, and each
 * stage's loop ends at the first bot that can't be created.
 */
#include "simulation/bots/bots_spawn_system.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"
#include "simulation/model/bot_components.h"
#include "simulation/model/character_components.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/globals.h"
#include "simulation/model/level_components.h"
#include "simulation/systems/spawning/player_spawn_system.h"

namespace romp {
namespace {

EntityHandle CreateBot(SimFrame& frame) {
    const EntityHandle bot = frame.Create(GetGameInitData(frame).BotPrefab);
    if (bot) ++frame.Global<GameGlobals>().BotsCount;
    return bot;
}

void GenerateNickName(SimFrame& frame, EntityHandle bot) {
    // The number has four digits and isn't checked against other names, so two bots may share one.
    const std::string name = fmt::format("Player#{0}", frame.Random().NextInclusive(1000, 9999));
    frame.Set(bot, NickNameHolder{FixedString::FromUtf8(name)});
}

void SpawnAtBotsSpawners(SimFrame& frame) {
    for (auto [entity, spawner, start] : frame.Each<BotsSpawner, SimTransform>()) {
        const EntityHandle bot = CreateBot(frame);
        if (!bot) return;
        GenerateNickName(frame, bot);
        // It faces the spawner's way only from its first respawn on.
        const FixedQuaternion facing = frame.Get<SimTransform>(bot).Rotation;
        PlaceAtStart(frame, bot, start);
        frame.Get<SimTransform>(bot).Rotation = facing;
    }
}

void SpawnAtRespawnPoints(SimFrame& frame) {
    const GameInitData::BotsSpawnDataHolder& data = GetGameInitData(frame).BotsSpawnData;
    // The bounds may be given in either order: 5 and 3 still give a count from 3 to 5.
    const auto [fewest, most] = std::minmax(data.minBotsCount, data.maxBotsCount);
    const int32_t count = fewest == most ? most : frame.Random().NextInclusive(fewest, most);

    for (int32_t made = 0; made < count; ++made) {
        // The upper bound is exclusive: 3 picks from indexes 0 to 2, and 0 means the first point.
        // It must not exceed the number of spawn points. Points aren't marked as taken, so several
        // bots can start at one.
        const int32_t index =
            data.maxSpawnPointToSpawnBot == 0 ? 0 : frame.Random().Next(0, data.maxSpawnPointToSpawnBot);
        const EntityHandle bot = CreateBot(frame);
        if (!bot) return;
        GenerateNickName(frame, bot);
        PlaceAtStart(frame, bot, {data.SpawnPoints[index].Position, data.SpawnPoints[index].Rotation});
    }
}

void SpawnAtGrid(SimFrame& frame) {
    for (auto [entity, grid] : frame.Each<TeamSpawnGrid>()) {
        for (const EntityHandle point : frame.Resolve(grid.SpawnPoints)) {
            auto& place = frame.Get<GridSpawnPoint>(point);
            if (place.Used) continue;
            const EntityHandle bot = CreateBot(frame);
            if (!bot) return;

            // The point is marked only once the bot exists, so a failed creation leaves it free.
            place = {true, bot};
            // The bot joins the team that owns the grid; a prefab without a TeamMarker is left
            // without a team.
            if (auto* marker = frame.TryGet<TeamMarker>(bot)) marker->Team = grid.Team;
            PlaceAtStart(frame, bot, frame.Get<SimTransform>(point));
            GenerateNickName(frame, bot);
        }
    }
}

}  // namespace

void BotsSpawnSystem::OnInit(SimFrame& frame) {
    SpawnAtBotsSpawners(frame);
    SpawnAtRespawnPoints(frame);
}

void BotsSpawnSystem::Handle(SimFrame& frame, const OnGameStarting&) {
    if (!IsCourse(frame.Global<GameGlobals>().GameMode)) SpawnAtGrid(frame);
}

}  // namespace romp

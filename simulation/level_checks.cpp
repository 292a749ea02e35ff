/*
 * Checks a loaded level against what the rules take for granted, and fills in the list of
 * falling-floor tiles when it is empty. `FinishLevel` finds the level's `GameInitData` and hands
 * it to a `LevelCheck`, which runs its checks in a fixed order. The first problem ends the run
 * with an error at the JSON it came from, so later checks can build on earlier ones. Apart from
 * the tile list, nothing in the level is changed.
 */
#include "simulation/level_checks.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/sim/assets/asset_database.h"
#include "platform/sim/assets/sim_map.h"
#include "platform/sim/bots/bot_agent.h"
#include "platform/sim/physics/character_mover.h"
#include "simulation/model/bot_components.h"
#include "simulation/model/character_components.h"
#include "simulation/model/collider_tags.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/level_components.h"
#include "simulation/model/level_object_configs.h"
#include "simulation/model/platform_components.h"
#include "simulation/model/singleton_components.h"

namespace romp {
namespace {

// Lives for a single `Run`. It holds references only, so the database, the JSON and the data must
// outlive it.
class LevelCheck {
public:
    LevelCheck(AssetDatabase& assets, const Json& level, GameInitData& data)
        : assets(assets), map(assets.Map()), json(level.At("UserAsset")), data(data) {}

    void Run() {
        if (!data.SprintConfig) Fail("SprintConfig", "must name a SprintConfig");
        // Listing comes before checking, so a generated list meets the same conditions as a
        // written one. An empty list does not mean "no tiles": the tagged colliders are then
        // collected.
        if (data.FallingFloorTilesIndexes.empty()) ListTiles();
        CheckTiles();
        CheckPickups<CoinsSpawnComponent>(data.CoinsSpawnAreasData, "CoinsSpawnAreasData");
        CheckPickups<StaminaSpawnComponent>(data.StaminaSpawnAreasData, "StaminaSpawnAreasData");
        CheckSpawners();
        CheckLinks();
        CheckBotStarts();
        CheckBots();
    }

private:
    /// Points at the field of the level's GameInitData, or at the whole of it if the field is not written there.
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
        if (const Json* value = json.IsObject() ? json.Find(field) : nullptr) value->Fail(problem);
        // There is no value to point at here, so the message names the field itself, as in
        // "SprintConfig: must name a SprintConfig".
        json.Fail(fmt::format("{}: {}", field, problem));
    }

    /// Calls `check(values, json)` for each entity of the map that has the component.
    template <class Component, class Check>
    void ForEach(Check check) const {
        for (const MapEntity& entity : map.Entities) {
            if (const auto* values = entity.Description.Components.Find<Component>()) {
                check(*values, map.Objects[entity.Object].Source.At(TypeName<Component>()));
            }
        }
    }

    void ListTiles() {
        for (const MapObject& object : map.Objects) {
            // A negative index marks an object without a static collider, and must be ruled out
            // before it is used to look one up.
            if (object.StaticIndex >= 0 && map.Statics[object.StaticIndex].Tag == FallingFloorTag) {
                data.FallingFloorTilesIndexes.push_back(object.StaticIndex);
            }
        }
    }

    void CheckTiles() const {
        constexpr std::string_view field = "FallingFloorTilesIndexes";
        const std::vector<int32_t>& tiles = data.FallingFloorTilesIndexes;
        if (tiles.size() > FallingFloorTileStates::MaxTiles) {
            Fail(field, fmt::format("the level has {} tiles, and may have {}", tiles.size(),
                                    FallingFloorTileStates::MaxTiles));
        }
        // Finds the first neighbours where the left is greater than or equal to the right, so
        // duplicates fail as well: 3, 5, 8 passes, 3, 5, 5 does not.
        if (std::ranges::adjacent_find(tiles, std::greater_equal{}) != tiles.end()) Fail(field, "must be ascending");
        for (const int32_t tile : tiles) {
            // Must come before the lookup below, which uses the number as an index.
            if (tile < 0 || tile >= std::ssize(map.Statics.Colliders()))
                Fail(field, fmt::format("there is no collider {}", tile));
            if (assets.Find(AssetRef<FallingFloorTileConfig>{map.Statics[tile].Asset})) continue;
            // The tile is only an index, so the object that owns the collider is searched for, to
            // put the error at that object's JSON.
            std::ranges::find(map.Objects, tile, &MapObject::StaticIndex)
                ->Source.At("StaticCollider")
                .Fail("a tile's Asset must be a FallingFloorTileConfig");
        }
    }

    template <class Spawner>
    void CheckPickups(const PickupSpawnAreas& areas, std::string_view field) const {
        // Runs once per spawner on the map, so a level without such a spawner may leave its areas
        // empty.
        ForEach<Spawner>([&](const Spawner& spawner, const Json& source) {
            if (areas.SpawnAreas.empty()) source.Fail(fmt::format("needs a spawn area in the level's {}", field));
            if (!assets.Get(spawner.Config).EntityPrototype) source.At("Config").Fail("has no EntityPrototype");
        });
    }

    void CheckSpawners() const {
        ForEach<EntitySpawner>([](const EntitySpawner& spawner, const Json& source) {
            if (!spawner.EntityPrototypes.Handle) source.Fail("has no EntityPrototypes");
        });
        ForEach<EntitySpawnerByPoints>([](const EntitySpawnerByPoints& spawner, const Json& source) {
            if (!spawner.SpawnPointsRefs.Handle) source.Fail("has no SpawnPointsRefs");
        });
    }

    /// Every entity that a component names must have a `Target`.
    template <class Owner, class Target>
    void CheckLinksOf() const {
        for (const MapEntity& entity : map.Entities) {
            if (!entity.Description.Components.Find<Owner>()) continue;
            const Json& source = map.Objects[entity.Object].Source.At(TypeName<Owner>());
            for (const MapLink& link : entity.Links) {
                // An entity's links cover all its components, so those of other components are
                // skipped.
                if (link.Component != TypeName<Owner>()) continue;
                if (map.Entities[link.Target].Description.Components.template Find<Target>()) continue;
                const std::string& name = map.Objects[map.Entities[link.Target].Object].Name;
                // The error stands at the component that holds the link but names the entity it
                // leads to: a `PathPoint` linked to a plain "Crate" gives "Crate" has no
                // PathPoint.
                source.Fail(fmt::format("\"{}\" has no {}", name, TypeName<Target>()));
            }
        }
    }

    void CheckLinks() const {
        CheckLinksOf<TeamSpawnGrid, GridSpawnPoint>();
        CheckLinksOf<PathPoint, PathPoint>();
    }

    void CheckBotStarts() const {
        const GameInitData::BotsSpawnDataHolder& bots = data.BotsSpawnData;
        const auto pointCount = std::ssize(bots.SpawnPoints);
        // The limit may equal the number of points: with 8 points, 0 to 8 pass, and -1 and 9 fail.
        if (bots.maxSpawnPointToSpawnBot < 0 || bots.maxSpawnPointToSpawnBot > pointCount) {
            Fail("BotsSpawnData", fmt::format("maxSpawnPointToSpawnBot is {}, but there are {} SpawnPoints",
                                              bots.maxSpawnPointToSpawnBot, pointCount));
        }
        if (bots.minBotsCount < 0 || bots.maxBotsCount < 0) Fail("BotsSpawnData", "a count of bots cannot be negative");
        // Only random bots need these points, so a level without them may have none.
        if (HasRandomBots() && pointCount == 0) Fail("BotsSpawnData", "the bots need SpawnPoints");
    }

    // One positive count is enough: a minimum of 0 with a maximum of 3 can still bring bots.
    bool HasRandomBots() const { return data.BotsSpawnData.minBotsCount > 0 || data.BotsSpawnData.maxBotsCount > 0; }

    template <class Component>
    bool MapHas() const {
        return std::ranges::any_of(map.Entities, [](const MapEntity& entity) {
            return entity.Description.Components.Find<Component>() != nullptr;
        });
    }

    template <class... Components>
    void RequireOnBots(const EntityTemplate& bot) const {
        // Called for the listed components from left to right. `Fail` does not return, so the
        // first one missing is the one reported.
        const auto require = [this](bool present, std::string_view name) {
            if (!present) Fail("BotPrefab", fmt::format("a bot needs a {}", name));
        };
        (require(bot.Components.Find<Components>(), TypeName<Components>()), ...);
    }

    // Tells two needs apart. Bots that take over from players need a graph and a blackboard; bots
    // that the level creates also need a template with the right components.
    void CheckBots() const {
        // Outside a course, a level that waits for all players and has team grids counts as
        // creating bots, even if both random counts are 0.
        const bool fillsGrids = !IsCourse(data.GameMode) && data.WaitAllPlayersReady && MapHas<TeamSpawnGrid>();
        const bool createsBots = HasRandomBots() || MapHas<BotsSpawner>() || fillsGrids;
        if (!createsBots && data.BotsSpawnData.MaxReplacedPlayers <= 0) return;

        if (!data.HfsmRoot) Fail("HfsmRoot", "the level's bots need a graph");
        if (!data.BlackboardInitializer) Fail("BlackboardInitializer", "the level's bots need a blackboard");
        // Both references were found to be set just above, which this lookup depends on. The graph
        // is then checked against the blackboard that its bots will use.
        assets.Get(data.HfsmRoot).CheckKeys(assets.Get(data.BlackboardInitializer));
        // From here on it is about the template, which a level that only replaces players can do
        // without.
        if (!createsBots) return;

        if (!data.BotPrefab) Fail("BotPrefab", "the level's bots need a template");
        const EntityTemplate& bot = assets.Get(data.BotPrefab);
        RequireOnBots<BotAgent, BotBlackboard, CharacterMover, PlayerPlatformController, InputHolder, RespawnPosition,
                      RespawnRequest, DeathState, SprintController>(bot);
        // The component that holds a bot's way depends on the mode. Decisions such as `HasAbyss`
        // fetch `PathHolder` without testing for it, so outside soccer the template has to bring
        // it.
        if (data.GameMode == GameMode::Soccer) {
            RequireOnBots<SoccerPathHolder, MovePositionTarget, TeamMarker>(bot);
        } else {
            RequireOnBots<PathHolder>(bot);
        }
    }

    const AssetDatabase& assets;
    const SimMap& map;
    const Json& json;
    // Not const, unlike the other references, because `ListTiles` writes to it.
    GameInitData& data;
};

}  // namespace

void FinishLevel(AssetDatabase& assets, const Json& level) {
    // The lookup gives null when the map's user asset is not a `GameInitData`. Otherwise it points
    // at the database's own asset, so the tiles listed by the check stay there.
    GameInitData* data = assets.Find(AssetRef<GameInitData>{assets.Map().UserAsset});
    if (!data) level.Fail("Please provide User Asset slot in the MapData does not contain a GameInitData Asset");
    LevelCheck{assets, level, *data}.Run();
}

}  // namespace romp

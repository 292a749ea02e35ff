#pragma once

#include <optional>
#include <vector>

#include "platform/sim/frame/asset_handle.h"
#include "platform/sim/math/fixed_quaternion.h"
#include "simulation/model/game_mode.h"

namespace romp {

class SimFrame;
struct BlackboardInitializer;
struct EntityTemplate;
struct HfsmRoot;
struct SprintConfig;

/// A box in which pickups appear.
struct SpawnArea {
    FixedVector3 Area;      ///< Its size.
    FixedVector3 Position;  ///< Its centre.
    FixedQuaternion Rotation = FixedQuaternion::Identity();

    ROMP_FIELDS(Area, Position, Rotation)

    FixedVector3 GetRandomPosition(SimFrame& frame) const;
};

struct PickupSpawnAreas {
    std::vector<SpawnArea> SpawnAreas;

    ROMP_FIELDS(SpawnAreas)
};
using CoinsSpawnAreas = PickupSpawnAreas;
using StaminaSpawnAreas = PickupSpawnAreas;

/// A level's rules and bot set-up: the user asset of its map.
struct GameInitData {
    struct SpawnPointData {
        FixedVector3 Position;
        FixedQuaternion Rotation = FixedQuaternion::Identity();

        ROMP_FIELDS(Position, Rotation)
    };

    struct BotsSpawnDataHolder {
        int32_t MaxReplacedPlayers = 0;  ///< How many leavers' characters bots may take over.
        int32_t minBotsCount = 0;        ///< Of the bots that start at random points; both bounds are possible.
        int32_t maxBotsCount = 0;
        bool IncludeInitialsSpawnPointsToRespawn = false;  ///< Bots may also come back at a `BotsSpawner`.
        int32_t maxSpawnPointToSpawnBot = 0;               ///< Draws are among this many of the first points.
        std::vector<SpawnPointData> SpawnPoints;

        ROMP_FIELDS(MaxReplacedPlayers, minBotsCount, maxBotsCount, IncludeInitialsSpawnPointsToRespawn,
                    maxSpawnPointToSpawnBot, SpawnPoints)
    };

    romp::GameMode GameMode{};
    bool WaitAllPlayersReady = false;  ///< And then count down; otherwise the match starts at once.
    Fixed GameDuration;                ///< Seconds; 0 is no limit.
    AssetRef<romp::SprintConfig> SprintConfig;
    AssetRef<romp::HfsmRoot> HfsmRoot;
    AssetRef<romp::BlackboardInitializer> BlackboardInitializer;
    AssetRef<EntityTemplate> BotPrefab;
    BotsSpawnDataHolder BotsSpawnData;
    /// The static colliders that are tiles, ascending. Left out, it is filled with all that carry the tile tag.
    std::vector<int32_t> FallingFloorTilesIndexes;
    CoinsSpawnAreas CoinsSpawnAreasData;
    StaminaSpawnAreas StaminaSpawnAreasData;

    ROMP_FIELDS(GameMode, WaitAllPlayersReady, GameDuration, SprintConfig, HfsmRoot, BlackboardInitializer, BotPrefab,
                BotsSpawnData, FallingFloorTilesIndexes, CoinsSpawnAreasData, StaminaSpawnAreasData)

    /// The tile that a static collider is, if any.
    std::optional<int32_t> TileOf(int32_t colliderIndex) const;
};

/// Every level that loads has one.
const GameInitData& GetGameInitData(const SimFrame& frame);

}  // namespace romp

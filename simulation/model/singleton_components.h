#pragma once

#include <array>

#include "platform/sim/assets/component_prototype.h"
#include "platform/sim/frame/asset_handle.h"
#include "platform/sim/frame/bit_set.h"
#include "platform/sim/math/fixed.h"

namespace romp {

struct CoinsSpawnConfig;
struct StaminaSpawnConfig;

/// The state of the level's spawner for one kind of pickup.
template <class SpawnConfig>
struct PickupSpawner {
    static constexpr bool IsSingleton = true;

    uint16_t CurrentNumber = 0;
    uint16_t MaxNumber = 0;
    AssetRef<SpawnConfig> Config;
    Fixed SpawnTimer;

    ROMP_FIELDS(CurrentNumber, MaxNumber, Config, SpawnTimer)
    ROMP_PROTOTYPE_FIELDS(Config)
};

struct CoinsSpawnComponent : PickupSpawner<CoinsSpawnConfig> {};
struct StaminaSpawnComponent : PickupSpawner<StaminaSpawnConfig> {};

struct SoccerPoints {
    static constexpr bool IsSingleton = true;

    uint32_t BlueTeamPoints = 0;
    uint32_t RedTeamPoints = 0;

    ROMP_FIELDS(BlueTeamPoints, RedTeamPoints)
    ROMP_NO_PROTOTYPE
};

/// Entry i belongs to the i-th tile of `GameInitData::FallingFloorTilesIndexes`.
struct FallingFloorTileStates {
    static constexpr bool IsSingleton = true;
    static constexpr int MaxTiles = 1024;

    std::array<uint8_t, MaxTiles> StepCount{};
    std::array<Fixed, MaxTiles> Timers{};  ///< Seconds since the last step that counted.
    BitSet<MaxTiles> IsDestroyed;
    BitSet<MaxTiles> IsOnTimer;

    ROMP_FIELDS(StepCount, Timers, IsDestroyed, IsOnTimer)
    ROMP_PROTOTYPE_FIELDS()
};

}  // namespace romp

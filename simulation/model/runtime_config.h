#pragma once

#include <optional>

#include "platform/base/bit_stream.h"
#include "platform/sim/frame/asset_handle.h"
#include "platform/sim/frame/command_factories.h"

namespace romp {

struct SimMap;
struct SimulationConfig;

/// The game's part of a match's configuration. It has no settings.
struct GameControllerData {
    ROMP_FIELDS()
};

/// Everything from which all peers start the same match.
struct RuntimeConfig {
    int32_t Seed = 0;
    AssetRef<SimMap> Map;
    AssetRef<romp::SimulationConfig> SimulationConfig;
    AssetRef<GameControllerData> GameConfigData;

    ROMP_FIELDS(Seed, Map, SimulationConfig, GameConfigData)

    void SerializeUserData(BitStream& stream) { stream.Serialize(GameConfigData); }

    static Bytes ToByteArray(const RuntimeConfig& config) { return *Encode(config, MaxRecordBytes); }
    /// None when the bytes are not exactly one record.
    static std::optional<RuntimeConfig> FromByteArray(ByteView bytes) { return Decode<RuntimeConfig>(bytes); }
};

}  // namespace romp

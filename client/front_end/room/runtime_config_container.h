#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/random_source.h"
#include "simulation/model/runtime_config.h"

namespace romp {

/// How online matches are configured, but for the map. The configuration of the room's master holds for everyone.
class RuntimeConfigContainer final : public Component {
public:
    RuntimeConfig Config() const {
        return {.Seed = Seed ? *Seed : RandomNumbers().Integer(0, INT32_MAX),
                .SimulationConfig = {AssetHandle::FromName(SimulationConfig)},
                .GameConfigData = {AssetHandle::FromName(GameConfigData)}};
    }

    ROMP_FIELDS(Seed, SimulationConfig, GameConfigData)

private:
    std::optional<std::int32_t> Seed;  ///< With none, each match has a new one.
    // Names of the simulation's assets.
    std::string SimulationConfig;
    std::string GameConfigData;
};

}  // namespace romp

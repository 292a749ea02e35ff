#include "client/match/entry/match_parameters.h"

#include <stdexcept>

#include "platform/views/viewed_level.h"
#include "simulation/match_factory.h"

namespace romp {

RunParameters MatchParameters(const RuntimeConfig& config) {
    // A master who named another level or other settings would take everyone somewhere that they did not choose.
    const auto create = [own = config](ByteView bytes, int playerCount) {
        const std::optional<RuntimeConfig> agreed = RuntimeConfig::FromByteArray(bytes);
        if (!agreed) throw std::invalid_argument("The match's configuration cannot be read");
        if (agreed->Map != own.Map || agreed->SimulationConfig != own.SimulationConfig ||
            agreed->GameConfigData != own.GameConfigData)
            throw std::invalid_argument("The match is configured otherwise than its room");
        return CreateSimulation(*agreed, ViewedLevel::Load(agreed->Map)->Database, playerCount);
    };
    return {.Config = RuntimeConfig::ToByteArray(config),
            .Map = static_cast<int64_t>(config.Map.Id),
            .CreateSimulation = create};
}

}  // namespace romp

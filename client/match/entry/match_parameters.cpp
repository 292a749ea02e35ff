#include "client/match/entry/match_parameters.h"

#include <stdexcept>

#include "platform/views/viewed_level.h"
#include "simulation/match_factory.h"

namespace romp {

RunParameters MatchParameters(const RuntimeConfig& config) {
    const auto create = [](ByteView bytes, int playerCount) {
        const std::optional<RuntimeConfig> agreed = RuntimeConfig::FromByteArray(bytes);
        if (!agreed) throw std::invalid_argument("The match's configuration cannot be read");
        return CreateSimulation(*agreed, ViewedLevel::Load(agreed->Map)->Database, playerCount);
    };
    return {.Config = RuntimeConfig::ToByteArray(config), .CreateSimulation = create};
}

}  // namespace romp

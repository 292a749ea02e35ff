#pragma once

#include <memory>

#include "platform/sim/frame/simulation.h"
#include "simulation/model/runtime_config.h"

namespace romp {

/// Loads a level and checks that the rules can play it. Throws `JsonError`.
std::shared_ptr<const AssetDatabase> LoadLevel(const AssetSource& source, AssetRef<SimMap> map);

/// Sets a match up on the configuration's level. Throws `std::invalid_argument` for an impossible configuration.
std::unique_ptr<Simulation> CreateSimulation(const RuntimeConfig& config, std::shared_ptr<const AssetDatabase> level,
                                             int playerCount = MaxPlayers);

/// Both of the above.
std::unique_ptr<Simulation> CreateSimulation(const RuntimeConfig& config, const AssetSource& source,
                                             int playerCount = MaxPlayers);

}  // namespace romp

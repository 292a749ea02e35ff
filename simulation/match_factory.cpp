/*
 * Loads levels and sets up matches on them, using the one `GameModel` for both. A loaded level is
 * constant and shared, so one can serve several matches; the last overload loads a level for a
 * single match instead.
 */
#include "simulation/match_factory.h"

#include <stdexcept>

#include "simulation/game_model.h"
#include "simulation/system_setup.h"

namespace romp {

std::shared_ptr<const AssetDatabase> LoadLevel(const AssetSource& source, AssetRef<SimMap> map) {
    return AssetDatabase::Load(GameModel(), source, map);
}

std::unique_ptr<Simulation> CreateSimulation(const RuntimeConfig& config, std::shared_ptr<const AssetDatabase> level,
                                             int playerCount) {
    // Has to come before the level is moved into the simulation, which leaves the local pointer
    // empty.
    if (level->MapHandle() != config.Map) throw std::invalid_argument("The match is configured for another level");
    return std::make_unique<Simulation>(GameModel(), std::move(level), SystemSetup::CreateSystems(),
                                        MatchSetup{config.Seed, config.SimulationConfig, playerCount});
}

std::unique_ptr<Simulation> CreateSimulation(const RuntimeConfig& config, const AssetSource& source, int playerCount) {
    return CreateSimulation(config, LoadLevel(source, config.Map), playerCount);
}

}  // namespace romp

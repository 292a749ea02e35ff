/*
 * Starts a simulation run for the scene it lies in, unless one is running already, and remembers
 * whether the run is its own to shut down.
 */
#include "client/match/entry/local_match.h"

#include "client/match/entry/match_parameters.h"
#include "platform/engine/scene/random_source.h"
#include "platform/views/sim_host.h"

namespace romp {

void LocalMatch::Start() {
    if (DefaultRunner().IsRunning()) return;
    const RuntimeConfig config{.Seed = RandomNumbers().Integer(0, INT32_MAX),
                               .Map = AssetRef<SimMap>::FromName(Object().SceneRoot().Name),
                               .SimulationConfig = AssetRef<SimulationConfig>::FromName("DefaultSimulation"),
                               .GameConfigData = AssetRef<GameControllerData>::FromName("DefaultGame")};
    SimHost::Current().Start({}, MatchParameters(config));
    ownsRun = true;
    // Once its game is gone, OnDestroy must not shut down a run that was started by someone else.
    Listen(DefaultRunner().OnGameDestroyed, [this] { ownsRun = false; });
}

void LocalMatch::OnDestroy() {
    if (ownsRun) SimHost::Current().Shutdown();
}

}  // namespace romp

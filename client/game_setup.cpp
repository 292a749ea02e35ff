/*
 * Gives an engine its network services first, then the meta services, then the components of the
 * front end and the match.
 */
#include "client/game_setup.h"

#include "client/front_end/front_end_components.h"
#include "client/match/match_components.h"
#include "meta/install_meta.h"
#include "platform/engine/engine.h"
#include "platform/services/master_connection.h"

namespace romp {

void InstallGame(Engine& engine, std::unique_ptr<NetworkAccess> network, const std::string& dataFolder) {
    // Must come first: it reads from `network`, which the next line moves into the engine and so
    // leaves null.
    engine.AddService(std::make_unique<MasterConnection>(network->Net, network->Key, network->Settings.Addresses()));
    engine.AddService(std::move(network));
    InstallMeta(engine, dataFolder);
    RegisterFrontEndComponents(engine.Components());
    RegisterMatchComponents(engine.Components());
}

}  // namespace romp

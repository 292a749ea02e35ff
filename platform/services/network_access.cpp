/*
 * Gathers what network clients are made from, with the server taken from the relay settings unless
 * the caller names another.
 */
#include "platform/services/network_access.h"

#include <cstdlib>

#include "platform/engine/engine.h"
#include "platform/engine/scene/asset.h"

namespace romp {

NetworkAccess::NetworkAccess(Network& network, const UserKey& key, const std::string& server)
    : Net(network), Key(key), Settings(*Assets().Load<RelaySettings>("relay")) {
    // Settings is a copy, so the loaded asset keeps its own server.
    if (!server.empty()) Settings.Server = server;
}

NetworkAccess& AppNetwork() { return Engine::Current().Service<NetworkAccess>(); }

std::string ServerFromEnvironment() {
    const char* server = std::getenv("ROMP_SERVER");
    // An unset variable gives null, from which a string must not be made.
    return server ? server : "";
}

}  // namespace romp

#pragma once

#include "platform/engine/scene/engine_service.h"
#include "platform/net/relay/relay_settings.h"
#include "platform/net/transport/transport.h"
#include "platform/net/transport/user_key.h"

namespace romp {

/// An app's way to the servers: what its clients are made from.
struct NetworkAccess final : EngineService {
    /// Reads assets/settings/relay.json. A `server` ("host:port") that is not empty replaces the one named there.
    /// `network` must outlive the engine.
    NetworkAccess(Network& network, const UserKey& key, const std::string& server = {});

    Network& Net;
    UserKey Key;
    RelaySettings Settings;
};

/// The current engine's.
NetworkAccess& AppNetwork();

/// The server that the player has named in ROMP_SERVER, or empty.
std::string ServerFromEnvironment();

}  // namespace romp

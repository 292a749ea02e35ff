#pragma once

#include "platform/net/master/master_server.h"
#include "platform/net/relay/relay_service.h"

namespace romp {

/// How a NetServer listens, and how much it takes on.
struct NetServerOptions {
    std::string Address{DefaultServerAddress};  ///< `host:port`, where it listens for UDP.
    std::string Region = "local";               ///< The name that players are shown for it.
    /// Addresses that players dial beside those where it listens, such as a DNS name or a router's public address.
    std::vector<std::string> PublishedNames;
    int MaxConnections = 2048;  ///< Peers at once, guests and players alike.
    RelayLimits Limits;
};

/// The relay and the master server, at one address and on one thread.
class NetServer {
public:
    /// Throws std::runtime_error when it cannot listen. Destroying the server tells its clients that it has closed.
    NetServer(Network& network, const NetServerOptions& options);

    /// Handles what has arrived and sends what is due.
    void Update();
    /// Updates in real time, for as long as `keepRunning` says.
    void Run(const std::function<bool()>& keepRunning);

    MasterServer& Master() { return master; }
    uint16_t Port() const { return transport->Port(); }
    uint64_t SentBytes() const { return transport->SentBytes(); }
    size_t ConnectionCount() const { return gateway.PeerCount(); }
    size_t RoomCount() const { return relay.RoomCount(); }

private:
    std::unique_ptr<Transport> transport;
    Gateway gateway;
    RelayService relay;
    MasterServer master;
};

}  // namespace romp

/*
 * Serves the relay and the master server from one transport and one gateway, on the thread that
 * calls Update. Each pass first handles what has arrived, then gives both services their turn, and
 * flushes last so that their output leaves in the same pass.
 */
#include "platform/net/net_server.h"

#include <thread>

#include "platform/net/transport/server_names.h"

namespace romp {
namespace {

using namespace std::chrono_literals;

/// Sleeping, rather than waking for each datagram, lets one pass over the peers serve many.
constexpr auto BusyPause = 1ms;
// The first datagram to an empty server may thus wait about 20 ms.
constexpr auto IdlePause = 20ms;

}  // namespace

// Members are built in the order of their declaration: the gateway needs the transport, whose port
// is read once it exists, and both services need the gateway.
NetServer::NetServer(Network& network, const NetServerOptions& options)
    : transport{network.Listen(options.Address, options.MaxConnections)},
      gateway{*transport, network, options.Region,
              ServerNames(options.Address, transport->Port(), options.PublishedNames)},
      relay{gateway, options.Limits},
      master{gateway} {}

void NetServer::Update() {
    gateway.Poll();
    relay.Update();
    master.Update();
    transport->Flush();
}

void NetServer::Run(const std::function<bool()>& keepRunning) {
    while (keepRunning()) {
        Update();
        std::this_thread::sleep_for(ConnectionCount() > 0 ? BusyPause : IdlePause);
    }
}

}  // namespace romp

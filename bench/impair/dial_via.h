#pragma once

#include <memory>
#include <string>

#include "platform/net/transport/transport.h"

namespace romp {

/// A network whose connections to one server go by way of another address, such as a proxy's, while the client still
/// means that server. A login names the server that the client means, so a proxy that is dialled as the server itself
/// would be refused as a stranger passing the server's challenge on. Borrows the network, which must outlive it and the
/// transports made through it.
class DialVia final : public Network {
public:
    DialVia(Network& network, std::string server, std::string via)
        : network{network}, server{std::move(server)}, via{std::move(via)} {}

    NetTime Now() const override { return network.Now(); }
    int64_t UnixSeconds() const override { return network.UnixSeconds(); }
    std::unique_ptr<Transport> Listen(std::string_view address, int maxPeers) override {
        return network.Listen(address, maxPeers);
    }
    std::unique_ptr<Transport> Open(int maxPeers) override;

private:
    Network& network;
    std::string server;
    std::string via;
};

}  // namespace romp

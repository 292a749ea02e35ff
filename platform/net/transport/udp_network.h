#pragma once

#include "platform/net/transport/transport.h"

namespace romp {

/// The real network, over ENet, and the system's clocks.
class UdpNetwork final : public Network {
public:
    UdpNetwork();
    ~UdpNetwork() override;
    UdpNetwork(const UdpNetwork&) = delete;
    UdpNetwork& operator=(const UdpNetwork&) = delete;

    NetTime Now() const override;
    int64_t UnixSeconds() const override;
    std::unique_ptr<Transport> Listen(std::string_view address, int maxPeers) override;
    std::unique_ptr<Transport> Open(int maxPeers) override;
};

}  // namespace romp

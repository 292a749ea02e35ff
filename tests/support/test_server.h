#pragma once

#include <functional>

#include "platform/net/net_server.h"
#include "platform/net/relay/relay_settings.h"
#include "tests/support/memory_network.h"

namespace romp {

/// A server on an in-memory internet of its own, in virtual time. A client is given a `MemoryNetwork{server.Internet}`.
class TestServer {
public:
    /// One rendered frame.
    static constexpr NetTime FrameTime{16'667};

    explicit TestServer(const NetServerOptions& options = {}) : Server{std::in_place, Machine, options} {}

    /// Settings that lead here and allow a rejoin.
    static RelaySettings Settings();

    /// Moves time on by one frame, in which the server updates a few times, and then raises OnFrame.
    void Step();
    void Run(NetTime duration);
    /// False when the condition does not come true in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, NetTime limit = std::chrono::seconds{30});

    MemoryInternet Internet;
    MemoryNetwork Machine{Internet};
    std::optional<NetServer> Server;  ///< Reset it to stop the server.
    ObserverList<> OnFrame;           ///< Where clients do their frame's work.
};

}  // namespace romp

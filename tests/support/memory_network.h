#pragma once

#include <map>
#include <random>
#include <string>

#include "platform/net/transport/transport.h"

namespace romp {

/// How a link treats each message, in each direction.
struct LinkQuality {
    NetTime Latency{};
    NetTime Jitter{};  ///< Each message takes up to this much more or less, so messages overtake one another.
    int LossPercent = 0;
    int DuplicatePercent = 0;
};

/// 150 ms round trip, 30 ms jitter, 5% loss, with duplicates and reordering.
inline constexpr LinkQuality PoorLink{std::chrono::milliseconds{75}, std::chrono::milliseconds{30}, 5, 2};
/// 300 ms round trip, ±50 ms, 20% loss, 1% duplicates, and reordering.
inline constexpr LinkQuality BadLink{std::chrono::milliseconds{150}, std::chrono::milliseconds{25}, 20, 1};

/// Machines joined by lossy links, in virtual time. The same calls always have the same outcome.
class MemoryInternet {
public:
    void Advance(NetTime duration) { now += duration; }
    NetTime Now() const { return now; }

private:
    friend class MemoryNetwork;
    friend class MemoryTransport;

    NetTime now{};
    std::mt19937 random{1};
    PeerId lastPeer = 0;
    std::map<std::string, class MemoryTransport*, std::less<>> listeners;
};

/// One machine of a MemoryInternet. A connection has the link quality of the machine that dialled.
class MemoryNetwork final : public Network {
public:
    explicit MemoryNetwork(MemoryInternet& world, LinkQuality quality = {}) : Quality{quality}, internet{world} {}

    NetTime Now() const override { return internet.Now(); }
    int64_t UnixSeconds() const override;
    std::unique_ptr<Transport> Listen(std::string_view address, int maxPeers) override;
    std::unique_ptr<Transport> Open(int maxPeers) override;

    /// Nothing gets in or out for this long from now: a dark spell.
    void GoDark(NetTime duration) { DarkUntil = Now() + duration; }
    bool IsCut() const { return Unplugged || Now() < DarkUntil; }

    LinkQuality Quality;
    /// The address that a server sees this machine's connections come from. Empty gives each machine its own.
    std::string Host;
    /// While set, and until DarkUntil, nothing gets in or out; reliable messages and new connections wait, and
    /// connections time out as real ones do.
    bool Unplugged = false;
    NetTime DarkUntil{};

private:
    friend class MemoryTransport;

    MemoryInternet& internet;
};

}  // namespace romp

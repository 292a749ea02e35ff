#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace romp {

/// What a poor link does to each datagram that crosses it in one direction.
struct Impairment {
    std::chrono::microseconds Delay{};   ///< One way.
    std::chrono::microseconds Jitter{};  ///< Each datagram takes up to this much more or less than Delay.
    double LossPercent = 0;
    double DuplicatePercent = 0;  ///< The copy is delayed on its own.
    /// Such a datagram is held back and overtaken by those after it. The others keep their order, however they jitter,
    /// as they would in the queue of a real link.
    double ReorderPercent = 0;
};

/// Spells in which nothing gets through either way. Each flow has its own, at random.
struct DarkSpells {
    std::chrono::microseconds Longest{};  ///< A spell lasts from half this to all of it. Zero for none.
    std::chrono::microseconds MeanGap{};  ///< Of light between two spells.
};

struct ProxyOptions {
    std::string Listen = "127.0.0.1:0";  ///< `host:port` for the clients; port 0 picks a free one.
    std::string Server;                  ///< `host:port` that the clients' datagrams go on to.
    Impairment ToServer;
    Impairment ToClient;
    DarkSpells Dark;
    uint64_t Seed = 1;
    int MaxFlows = 4096;
    size_t MaxHeldBytes = 64 << 20;  ///< Datagrams beyond this, held for their delay, are dropped.
};

/// What has crossed so far. Bytes count the UDP and IP headers, as a transport counts what it sends.
struct ProxyTally {
    uint64_t BytesFromClients = 0;
    uint64_t BytesFromServer = 0;
    uint64_t Datagrams = 0;  ///< Received, both ways.
    uint64_t Lost = 0;       ///< To loss, dark spells and the bound on held bytes.
    uint64_t Duplicated = 0;
    uint64_t Reordered = 0;
    int Flows = 0;  ///< Client sockets seen.
};

/// A UDP proxy on loopback that sits between clients and a server and impairs what passes, both ways. Each client
/// socket is a flow: the server sees it as a socket of the proxy's own, and it has a random stream of its own, drawn
/// from the seed in the order in which flows appear. It works on a thread of its own from construction to destruction.
class ImpairingProxy {
public:
    /// Throws std::runtime_error when an address is not `host:port` or the socket cannot be had.
    explicit ImpairingProxy(const ProxyOptions& options);
    ~ImpairingProxy();
    ImpairingProxy(const ImpairingProxy&) = delete;
    ImpairingProxy& operator=(const ImpairingProxy&) = delete;

    uint16_t Port() const { return port; }
    /// Where clients send: `host:port`.
    std::string Address() const;

    /// Lets nothing through on any flow, either way, for this long from now.
    void Darken(std::chrono::microseconds duration);
    ProxyTally Tally() const;

private:
    class Worker;

    std::unique_ptr<Worker> worker;
    uint16_t port = 0;
    std::string host;
    std::jthread thread;
};

}  // namespace romp

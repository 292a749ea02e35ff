/*
 * Carries messages between transports within one process. Sending puts a parcel, stamped with its
 * arrival time, straight into the other end's queues, and that end's Poll hands it out once
 * virtual time has caught up. The two ends of a connection sit in their transports' maps under the
 * same id and point at each other through Remote. Clock, random numbers, ids and listeners belong
 * to the shared MemoryInternet, so nothing arrives until someone advances its time.
 */
#include "tests/support/memory_network.h"

#include <fmt/format.h>

#include <deque>
#include <stdexcept>

namespace romp {

class MemoryTransport final : public Transport {
public:
    MemoryTransport(MemoryNetwork& machine, std::string_view listenAddress, int peerLimit)
        : network{machine}, internet{machine.internet}, address{listenAddress}, maxPeers{peerLimit} {
        // An empty address, as Open passes, is never listed. On a taken address the constructor
        // throws, so the destructor does not run and the first listener keeps its entry.
        if (!address.empty() && !internet.listeners.emplace(address, this).second) {
            throw std::runtime_error("cannot listen on " + address);
        }
    }

    ~MemoryTransport() override {
        // Disconnect takes the entry out of the map, so the loop starts from the front each time.
        // It also clears the raw pointers that other transports hold to this one.
        const auto cause = address.empty() ? DisconnectCause::DisconnectByClientLogic : DisconnectCause::ClosedByServer;
        while (!ends.empty()) Disconnect(ends.begin()->first, cause);
        internet.listeners.erase(address);
    }

    std::optional<PeerId> Connect(std::string_view target) override {
        if (target.find(':') == std::string_view::npos) return std::nullopt;
        const PeerId id = ++internet.lastPeer;
        // Without a listener, or with a full one, the caller still gets an id. Remote then stays
        // null, nothing is heard, and Poll reports ServerUnreachable after ConnectionTimeout.
        End& near = ends[id] = {.Quality = &network.Quality, .LastHeard = internet.now};
        const auto listener = internet.listeners.find(target);
        if (listener == internet.listeners.end()) return id;
        MemoryTransport& server = *listener->second;
        if (std::ssize(server.ends) >= server.maxPeers) return id;
        End& far = server.ends[id] = {.Remote = this, .Quality = &network.Quality, .LastHeard = internet.now};
        near.Remote = &server;
        // At 75 ms latency the dialler learns of the connection after 150 ms and the server after
        // 225 ms.
        near.Reliable.push_back({internet.now + 2 * network.Quality.Latency, TransportEvent::Kind::Connected});
        far.Reliable.push_back({internet.now + 3 * network.Quality.Latency, TransportEvent::Kind::Connected});
        return id;
    }

    std::string HostOf(PeerId peer) override {
        const auto end = ends.find(peer);
        if (end == ends.end() || !end->second.Remote) return {};
        const MemoryNetwork& machine = end->second.Remote->network;
        return machine.Host.empty() ? fmt::format("{}", fmt::ptr(&machine)) : machine.Host;
    }

    void Send(PeerId peer, ByteView message, Delivery delivery) override {
        if (message.size() > MaxMessageBytes(delivery)) {
            throw std::logic_error("a message is too long for its delivery");
        }
        const auto near = ends.find(peer);
        if (near == ends.end() || !near->second.Remote) return;
        // A set Remote means that the far end exists, because Disconnect clears it on the other
        // side; the lookup relies on that.
        End& far = near->second.Remote->ends.at(peer);
        const LinkQuality& quality = *far.Quality;
        sentBytes += message.size();
        Bytes bytes{message.begin(), message.end()};
        if (delivery == Delivery::Reliable) {
            // A lost reliable message only comes later: on PoorLink each loss adds 2 * (75 + 30) =
            // 210 ms. LossPercent must stay below 100, or the loop would not end.
            NetTime arrival = Arrival(quality);
            while (Chance(quality.LossPercent)) arrival += 2 * (quality.Latency + quality.Jitter);
            // Parcels queue in sending order and Poll looks only at the front one, so one with an
            // earlier arrival waits for those before it.
            far.Reliable.push_back({arrival, TransportEvent::Kind::Received, std::move(bytes)});
        } else if (IsPlugged(near->second) && !near->second.Remote->keepAlive && !Chance(quality.LossPercent)) {
            if (Chance(quality.DuplicatePercent)) far.Unreliable.emplace(Arrival(quality), bytes);
            far.Unreliable.emplace(Arrival(quality), std::move(bytes));
        }
    }

    void Disconnect(PeerId peer, DisconnectCause cause) override {
        const auto near = ends.extract(peer);
        if (!near || !near.mapped().Remote) return;
        End& far = near.mapped().Remote->ends.at(peer);
        // The goodbye queues behind the reliable messages already sent, and the fresh LastHeard
        // gives it time to arrive. Over a cut link the far end learns nothing and has to time out.
        if (IsPlugged(near.mapped())) {
            far.Reliable.push_back({Arrival(*far.Quality), TransportEvent::Kind::Disconnected, {}, cause});
            far.LastHeard = internet.now;
        } else {
            far.Reliable.clear();
        }
        far.Remote = nullptr;
    }

    std::optional<TransportEvent> Poll() override {
        lastPolled = internet.now;
        for (auto& [id, end] : ends) {
            if (auto event = Poll(id, end)) {
                // This removes the entry that the loop stands on, so the function has to return
                // right after.
                if (event->Type == TransportEvent::Kind::Disconnected) Disconnect(event->Peer, event->Cause);
                return event;
            }
        }
        return std::nullopt;
    }

    void Flush() override {}
    void SetKeepAlive(bool on) override { keepAlive = on; }
    NetTime SilenceOf(PeerId peer) override {
        const auto end = ends.find(peer);
        return end == ends.end() ? NetTime{} : internet.now - end->second.LastHeard;
    }
    uint16_t Port() const override { return 0; }
    uint64_t SentBytes() const override { return sentBytes; }

private:
    struct Parcel {
        NetTime Arrival;
        TransportEvent::Kind Type;
        Bytes Message{};
        DisconnectCause Cause{};
    };

    /// This transport's end of a connection, with what is on its way here.
    struct End {
        MemoryTransport* Remote = nullptr;
        const LinkQuality* Quality = nullptr;
        NetTime LastHeard{};
        bool Established = false;
        std::deque<Parcel> Reliable{};
        std::multimap<NetTime, Bytes> Unreliable{};
    };

    std::optional<TransportEvent> Poll(PeerId id, End& end) {
        if (end.Remote && IsPlugged(end)) {
            // The other side counts as heard when it last polled, or now if it keeps alive. The
            // maximum keeps LastHeard from falling back to a poll before the connection began.
            end.LastHeard = std::max(end.LastHeard, end.Remote->keepAlive ? internet.now : end.Remote->lastPolled);
        }
        if (IsPlugged(end) && !end.Reliable.empty() && end.Reliable.front().Arrival <= internet.now) {
            Parcel parcel = std::move(end.Reliable.front());
            end.Reliable.pop_front();
            end.Established = true;
            current = std::move(parcel.Message);
            return TransportEvent{parcel.Type, id, current, Delivery::Reliable, parcel.Cause};
        }
        // What would have arrived in a dark spell is lost.
        while (!IsPlugged(end) && !end.Unreliable.empty() && end.Unreliable.begin()->first <= internet.now)
            end.Unreliable.erase(end.Unreliable.begin());
        // An unreliable message can overtake the Connected parcel; it waits here until a reliable
        // one has been handed out.
        if (end.Established && !end.Unreliable.empty() && end.Unreliable.begin()->first <= internet.now) {
            current = std::move(end.Unreliable.extract(end.Unreliable.begin()).mapped());
            return TransportEvent{TransportEvent::Kind::Received, id, current, Delivery::Unreliable};
        }
        if (internet.now - end.LastHeard <= ConnectionTimeout) return std::nullopt;
        const auto cause = end.Established ? DisconnectCause::TimedOut : DisconnectCause::ServerUnreachable;
        return TransportEvent{.Type = TransportEvent::Kind::Disconnected, .Peer = id, .Cause = cause};
    }

    bool IsPlugged(const End& end) const { return !network.IsCut() && !(end.Remote && end.Remote->network.IsCut()); }
    bool Chance(int percent) { return static_cast<int>(internet.random() % 100) < percent; }

    NetTime Arrival(const LinkQuality& quality) {
        // With 75 ms latency and 30 ms jitter a message takes 45 to 105 ms; without jitter the
        // remainder is 0 and it takes exactly the latency.
        const NetTime spread{static_cast<int64_t>(internet.random()) % (2 * quality.Jitter.count() + 1)};
        return internet.now + quality.Latency - quality.Jitter + spread;
    }

    MemoryNetwork& network;
    MemoryInternet& internet;
    std::string address;
    int maxPeers;
    std::map<PeerId, End> ends;
    Bytes current;
    NetTime lastPolled{};
    uint64_t sentBytes = 0;
    bool keepAlive = false;
};

int64_t MemoryNetwork::UnixSeconds() const {
    constexpr int64_t Origin = 1'800'000'000;
    return Origin + Now() / std::chrono::seconds{1};
}

std::unique_ptr<Transport> MemoryNetwork::Listen(std::string_view address, int maxPeers) {
    return std::make_unique<MemoryTransport>(*this, address, maxPeers);
}

std::unique_ptr<Transport> MemoryNetwork::Open(int maxPeers) {
    return std::make_unique<MemoryTransport>(*this, "", maxPeers);
}

}  // namespace romp

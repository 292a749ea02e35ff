#include "platform/net/transport/udp_network.h"

#include <enet/enet.h>
#include <enet/time.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "platform/net/transport/datagram_summary.h"

namespace romp {
namespace {

using namespace std::chrono_literals;

constexpr size_t ChannelCount = 2;       // One for each Delivery.
constexpr uint64_t UdpHeaderBytes = 28;  // With those of IP.
constexpr int ListenerSocketBytes = 8 << 20;
constexpr size_t MaxPeersFromOneAddress = 64;
constexpr size_t MaxUnacknowledgedBytes = 4 << 20;
constexpr size_t MaxBytesKeptWhileAway = 4 << 20;
constexpr auto KeepAliveInterval = 50ms;
/// A quiet peer still sends this often, so that a few datagrams lost in a row never look like silence.
constexpr enet_uint32 PingIntervalMs = 200;
/// ENet doubles the wait before each resend of a reliable message without a limit, and gives up on a peer when one
/// wait grows past its time-out: a message lost five times in a row would end a connection that is only lossy.
constexpr enet_uint32 LongestResendWaitMs = 1000;
constexpr enet_uint32 SweepIntervalMs = 250;
/// Pings, repeats and the like never become messages, so only the transport can see a flood of them.
constexpr enet_uint32 MaxBytesBetweenSweeps = 512 << 10;
constexpr auto TimeoutMs = static_cast<enet_uint32>(ConnectionTimeout / 1ms);
/// A flood must not keep the owner from its other work.
constexpr enet_uint32 LongestRunMs = 5;
/// A peer id is a serial number above the index of its ENet peer.
constexpr int IndexBits = 12;

std::optional<ENetAddress> Resolve(std::string_view text) {
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    ENetAddress address{};
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data() + colon + 1, end, address.port);
    if (parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;
    if (enet_address_set_host(&address, std::string{text.substr(0, colon)}.c_str()) != 0) return std::nullopt;
    return address;
}

bool IsLoopback(const ENetAddress& address) { return ENET_NET_TO_HOST_32(address.host) >> 24 == 127; }

/// ENet reports its own time-out as code 0, so a cause travels as its value plus one.
enet_uint32 CodeOf(DisconnectCause cause) { return static_cast<enet_uint32>(cause) + 1; }

DisconnectCause ReadCause(enet_uint32 code) {
    if (code == 0) return DisconnectCause::TimedOut;
    const auto cause = static_cast<DisconnectCause>(code - 1);
    return IsDeclared(cause) ? cause : DisconnectCause::ClosedByServer;
}

/// When the peer was last heard from, by any datagram at all: pings, acknowledgements and repeats count as life.
struct Hearing {
    enet_uint32 LastHeardMs = 0;
};

/// Sees each datagram before ENet does, and notes the sender's life. A listener also charges an oversized message as a
/// flood: ENet refuses one without a word, and its sender would go on repeating it.
template <bool Listening>
int InspectDatagram(ENetHost* host, ENetEvent* /*event*/) {
    const DatagramSummary datagram = SummariseDatagram({host->receivedData, host->receivedDataLength});
    if (datagram.PeerIndex >= host->peerCount) return 0;
    ENetPeer& peer = host->peers[datagram.PeerIndex];
    if (peer.address.host != host->receivedAddress.host || peer.address.port != host->receivedAddress.port) return 0;
    static_cast<Hearing*>(peer.data)->LastHeardMs = host->serviceTime;
    if (Listening && datagram.LongestMessage > host->maximumPacketSize)
        peer.incomingDataTotal = MaxBytesBetweenSweeps + 1;
    return 0;
}

/// Bounds the waits of ENet's resends; see LongestResendWaitMs.
void LimitResendWaits(ENetPeer& peer) {
    ENetList& sent = peer.sentReliableCommands;
    if (enet_list_empty(&sent)) return;
    for (ENetListIterator node = enet_list_begin(&sent); node != enet_list_end(&sent); node = enet_list_next(node)) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
        command.roundTripTimeout = std::min(command.roundTripTimeout, LongestResendWaitMs);
    }
    const auto& first = *reinterpret_cast<const ENetOutgoingCommand*>(enet_list_begin(&sent));
    const enet_uint32 due = first.sentTime + first.roundTripTimeout;
    if (ENET_TIME_LESS(due, peer.nextTimeout)) peer.nextTimeout = due;
}

struct PacketDeleter {
    void operator()(ENetPacket* packet) const { enet_packet_destroy(packet); }
};

class UdpTransport final : public Transport {
public:
    UdpTransport(ENetHost* created, bool accepts) : host{created}, listening{accepts}, links(created->peerCount) {
        host->maximumPacketSize = MaxMessageBytes(Delivery::Reliable);
        host->maximumWaitingData = (listening ? 2 : 8) * host->maximumPacketSize;
        host->intercept = listening ? InspectDatagram<true> : InspectDatagram<false>;
        for (size_t index = 0; index < links.size(); ++index) host->peers[index].data = &links[index];
    }

    ~UdpTransport() override {
        SetKeepAlive(false);
        const auto cause = listening ? DisconnectCause::ClosedByServer : DisconnectCause::DisconnectByClientLogic;
        for (const Link& link : links) Disconnect(link.Id, cause);
        enet_host_destroy(host);
    }

    std::optional<PeerId> Connect(std::string_view address) override {
        const auto resolved = Resolve(address);
        const std::scoped_lock lock{mutex};
        ENetPeer* peer = resolved ? enet_host_connect(host, &*resolved, ChannelCount, 0) : nullptr;
        if (!peer) return std::nullopt;
        return Adopt(*peer).Id;
    }

    void Send(PeerId id, ByteView message, Delivery delivery) override {
        const std::scoped_lock lock{mutex};
        ENetPeer* peer = Find(id);
        if (!peer) return;
        const bool reliable = delivery == Delivery::Reliable;
        ENetPacket* packet =
            enet_packet_create(message.data(), message.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        if (!packet) return;
        if (reliable) CountUntilAcknowledged(*packet, LinkOf(*peer));
        if (enet_peer_send(peer, static_cast<enet_uint8>(delivery), packet) != 0) enet_packet_destroy(packet);
    }

    void Disconnect(PeerId id, DisconnectCause cause) override {
        const std::scoped_lock lock{mutex};
        std::erase_if(pending, [id](const Pending& waiting) { return waiting.Event.Peer == id; });
        if (ENetPeer* peer = Find(id)) Drop(*peer, cause);
    }

    std::optional<TransportEvent> Poll() override {
        const std::scoped_lock lock{mutex};
        if (pending.empty() && !Fetch()) return std::nullopt;
        current = std::move(pending.front());
        pending.pop_front();
        return current.Event;
    }

    void Flush() override {
        const std::scoped_lock lock{mutex};
        enet_host_flush(host);
        sentBytes += std::exchange(host->totalSentData, 0) + UdpHeaderBytes * std::exchange(host->totalSentPackets, 0);
    }

    void SetKeepAlive(bool on) override {
        if (!on) {
            keepAlive = {};
        } else if (!keepAlive.joinable()) {
            keepAlive = std::jthread{[this](const std::stop_token& stop) { KeepAlive(stop); }};
        }
    }

    NetTime SilenceOf(PeerId id) override {
        const std::scoped_lock lock{mutex};
        const ENetPeer* peer = Find(id);
        if (!peer) return {};
        return std::chrono::milliseconds{ENET_TIME_DIFFERENCE(enet_time_get(), LinkOf(*peer).LastHeardMs)};
    }

    uint16_t Port() const override { return host->address.port; }

    std::string HostOf(PeerId id) override {
        const std::scoped_lock lock{mutex};
        const ENetPeer* peer = Find(id);
        // Addresses count wherever connections from one address are limited, which is not on loopback.
        if (!peer || host->duplicatePeers != MaxPeersFromOneAddress) return {};
        char text[32]{};
        enet_address_get_host_ip(&peer->address, text, sizeof text);
        return text;
    }

    uint64_t SentBytes() const override { return sentBytes; }

private:
    struct Link : Hearing {
        PeerId Id = 0;
        bool Established = false;
        size_t UnacknowledgedBytes = 0;
    };

    struct Pending {
        TransportEvent Event;
        std::unique_ptr<ENetPacket, PacketDeleter> Packet{};
    };

    Link& LinkOf(const ENetPeer& peer) { return links[peer.incomingPeerID]; }

    ENetPeer* Find(PeerId id) {
        const size_t index = id & ((1 << IndexBits) - 1);
        return id != 0 && index < links.size() && links[index].Id == id ? &host->peers[index] : nullptr;
    }

    Link& Adopt(ENetPeer& peer) {
        // Silence is judged in Sweep, by every datagram; ENet's own check, which counts only acknowledgements, is a
        // backstop against a peer that keeps talking but never acknowledges.
        enet_peer_timeout(&peer, 0, 2 * TimeoutMs, 2 * TimeoutMs);
        enet_peer_ping_interval(&peer, PingIntervalMs);
        Link& link = LinkOf(peer);
        link = {};
        link.Id = ++serial << IndexBits | peer.incomingPeerID;
        link.LastHeardMs = enet_time_get();
        return link;
    }

    void Drop(ENetPeer& peer, DisconnectCause cause) {
        enet_peer_disconnect_now(&peer, CodeOf(cause));
        LinkOf(peer).Id = 0;
    }

    static void CountUntilAcknowledged(ENetPacket& packet, Link& link) {
        link.UnacknowledgedBytes += packet.dataLength;
        packet.userData = &link;
        packet.freeCallback = [](ENetPacket* freed) {
            static_cast<Link*>(freed->userData)->UnacknowledgedBytes -= freed->dataLength;
        };
    }

    /// Adds to the pending events; false ends the run of polls.
    bool Fetch() {
        if (!runStartedMs) runStartedMs = enet_time_get();
        for (const size_t before = pending.size(); pending.size() == before;) {
            // Reading the socket also walks every peer, so what is already read is handed out first.
            ENetEvent event;
            int result = enet_host_check_events(host, &event);
            if (result == 0 && enet_time_get() - *runStartedMs <= LongestRunMs)
                result = enet_host_service(host, &event, 0);
            // A failure is only about one datagram, which anyone can cause; the others must still be read.
            if (result < 0) continue;
            if (result > 0) {
                Translate(event);
            } else if (!Sweep()) {
                runStartedMs.reset();
                return false;
            }
        }
        return true;
    }

    void Translate(const ENetEvent& event) {
        Link& link = LinkOf(*event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            if (link.Id == 0 && !listening) return Drop(*event.peer, DisconnectCause::DisconnectByClientLogic);
            if (link.Id == 0) Adopt(*event.peer);
            link.Established = true;
            // A throttle that may fall throws input away whenever the round trip wavers.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_SCALE, 0);
            pending.push_back({{.Type = TransportEvent::Kind::Connected, .Peer = link.Id}});
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            Pending& added = pending.emplace_back();
            added.Packet.reset(event.packet);
            added.Event = {
                .Type = TransportEvent::Kind::Received,
                .Peer = link.Id,
                .Message = {event.packet->data, event.packet->dataLength},
                .Channel = event.packet->flags & ENET_PACKET_FLAG_RELIABLE ? Delivery::Reliable : Delivery::Unreliable};
        } else if (link.Id != 0) {
            ReportLoss(link.Id, ReadCause(event.data));
            link.Id = 0;
        }
    }

    void ReportLoss(PeerId id, DisconnectCause cause) {
        pending.push_back({{.Type = TransportEvent::Kind::Disconnected, .Peer = id, .Cause = cause}});
    }

    /// Drops peers that flood, have gone silent, or take messages more slowly than they are sent. False for none.
    bool Sweep() {
        const enet_uint32 now = host->serviceTime;
        if (now - lastSweepMs < SweepIntervalMs) return false;
        lastSweepMs = now;
        const size_t before = pending.size();
        for (ENetPeer& peer : std::span{host->peers, host->peerCount}) {
            const Link& link = LinkOf(peer);
            if (link.Id == 0) continue;
            LimitResendWaits(peer);
            const bool silent = ENET_TIME_DIFFERENCE(now, link.LastHeardMs) > TimeoutMs;
            const bool floods = listening && std::exchange(peer.incomingDataTotal, 0) > MaxBytesBetweenSweeps;
            const bool laggard = link.UnacknowledgedBytes > MaxUnacknowledgedBytes;
            if (!silent && !floods && !laggard) continue;
            const auto silence = link.Established ? DisconnectCause::TimedOut : DisconnectCause::ServerUnreachable;
            const auto cause = floods || laggard ? DisconnectCause::TooMuchTraffic : silence;
            ReportLoss(link.Id, cause);
            Drop(peer, cause);
        }
        return pending.size() != before;
    }

    void KeepAlive(const std::stop_token& stop) {
        size_t keptBytes = 0;
        while (!stop.stop_requested() && keptBytes < MaxBytesKeptWhileAway) {
            std::this_thread::sleep_for(KeepAliveInterval);
            const std::scoped_lock lock{mutex};
            while (Fetch()) {
                const TransportEvent& event = pending.back().Event;
                if (event.Channel == Delivery::Unreliable) {
                    pending.pop_back();
                } else {
                    keptBytes += sizeof(Pending) + event.Message.size();
                }
            }
        }
    }

    ENetHost* host;
    bool listening;
    std::vector<Link> links;  ///< By the index of the ENet peer.
    PeerId serial = 0;
    std::deque<Pending> pending;
    Pending current;
    std::optional<enet_uint32> runStartedMs;
    uint64_t sentBytes = 0;
    enet_uint32 lastSweepMs = 0;
    std::mutex mutex;
    std::jthread keepAlive;
};

}  // namespace

UdpNetwork::UdpNetwork() {
    if (enet_initialize() != 0) throw std::runtime_error("ENet could not be initialised");
}

UdpNetwork::~UdpNetwork() { enet_deinitialize(); }

NetTime UdpNetwork::Now() const {
    return std::chrono::duration_cast<NetTime>(std::chrono::steady_clock::now().time_since_epoch());
}

int64_t UdpNetwork::UnixSeconds() const { return std::chrono::system_clock::now().time_since_epoch() / 1s; }

std::unique_ptr<Transport> UdpNetwork::Listen(std::string_view address, int maxPeers) {
    const auto resolved = Resolve(address);
    if (!resolved) throw std::runtime_error(fmt::format("\"{}\" is not an address of the form host:port", address));
    ENetHost* host = enet_host_create(&*resolved, static_cast<size_t>(maxPeers), ChannelCount, 0, 0);
    if (!host) throw std::runtime_error(fmt::format("cannot listen on {}: is another server using the port?", address));
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, ListenerSocketBytes);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, ListenerSocketBytes);
    if (!IsLoopback(*resolved)) host->duplicatePeers = MaxPeersFromOneAddress;
    return std::make_unique<UdpTransport>(host, true);
}

std::unique_ptr<Transport> UdpNetwork::Open(int maxPeers) {
    ENetHost* host = enet_host_create(nullptr, static_cast<size_t>(maxPeers), ChannelCount, 0, 0);
    return host ? std::make_unique<UdpTransport>(host, false) : nullptr;
}

}  // namespace romp

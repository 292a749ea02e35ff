#pragma once

#include <string>
#include <unordered_map>

#include "platform/net/transport/handshake.h"
#include "platform/net/transport/traffic_budget.h"
#include "platform/net/transport/transport.h"

namespace romp {

/// A part of the server that talks to admitted peers.
class NetService {
public:
    virtual ~NetService() = default;

    /// The peer has proved that it owns this user id.
    virtual void OnPeerAdmitted(PeerId peer, const std::string& userId) = 0;
    /// False for a message that no honest client sends; the peer is then dropped.
    [[nodiscard]] virtual bool OnMessage(PeerId peer, ByteView message) = 0;
    virtual void OnPeerLeft(PeerId peer, DisconnectCause cause) = 0;
};

/// The server's front door. It has each peer prove its identity, holds it to a traffic budget, and hands its messages
/// to the service that it asked for.
class Gateway {
public:
    /// A client's login must name one of `serverNames`, the addresses at which players reach this server.
    Gateway(Transport& listener, const NetClock& time, std::string regionName, std::vector<std::string> serverNames);

    /// The service must stay for as long as Poll is called.
    void Offer(ServiceKind kind, NetService& service);
    /// Handles everything that has arrived.
    void Poll();

    template <class Message>
    void Send(PeerId peer, const Message& message, Delivery delivery = Delivery::Reliable) {
        transport.Post(peer, message, delivery);
    }

    /// Decodes a message of an admitted peer, and charges its reliable budget for the texts and list elements that the
    /// message held, which cost far more to make than their bits. None when it does not decode or the peer has
    /// overdrawn; OnMessage is then to return false.
    template <class Message>
    std::optional<Message> Read(PeerId id, ByteView message) {
        size_t elements = 0;
        auto decoded = DecodeFromPeer<Message>(message, elements);
        if (!ChargeForElements(id, elements)) return std::nullopt;
        return decoded;
    }

    /// Charges the peer's user for entering a room or a match, which has the server send all that it has missed. False
    /// when the user keeps doing so, on this connection or on one after another; OnMessage is then to return false.
    [[nodiscard]] bool ChargeForEntry(PeerId id, size_t missedBytes);

    /// Ends an admitted peer's connection, which its service hears of at once, in OnPeerLeft.
    void Disconnect(PeerId id, DisconnectCause cause) { Drop(id, cause); }
    /// The machine that the peer connected from; empty where the transport sets no limits by address.
    const std::string& HostOf(PeerId id) const { return peers.at(id).Host; }
    const std::string& UserOf(PeerId id) const { return peers.at(id).UserId; }
    NetTime SilenceOf(PeerId peer) { return transport.SilenceOf(peer); }

    const NetClock& Clock() const { return clock; }
    size_t PeerCount() const { return peers.size(); }

private:
    struct Peer {
        Challenge Nonce{};
        NetTime ConnectedAt{};
        NetService* Service = nullptr;  ///< Null until admitted.
        std::string UserId;
        std::string Host;
        bool Overdrawn = false;  ///< By entering too often, or by messages that cost too much to decode.
        /// Input at a high frame rate, with a second of it unacknowledged, stays below this.
        TrafficBudget Unreliable{{.BytesPerSecond = 128 << 10, .BurstBytes = 1 << 20, .LeastBytesPerMessage = 256}};
        /// Far lower, because these are copied to a whole room and kept in its history.
        TrafficBudget Reliable{{.BytesPerSecond = 8 << 10, .BurstBytes = 128 << 10, .LeastBytesPerMessage = 64}};
    };

    bool ChargeForElements(PeerId id, size_t elements);
    void Greet(PeerId id, NetTime now);
    void Receive(const TransportEvent& event, NetTime now);
    void Admit(PeerId id, Peer& peer, ByteView message);
    void Sweep(NetTime now);
    void DropLoiterers(NetTime now);
    void Drop(PeerId id, DisconnectCause cause);
    void Forget(PeerId id, DisconnectCause cause);

    Transport& transport;
    const NetClock& clock;
    std::string region;
    std::vector<std::string> names;
    std::unordered_map<ServiceKind, NetService*> services;
    std::unordered_map<PeerId, Peer> peers;
    std::unordered_map<std::string, TrafficBudget> entryBudgets;  ///< By user id.
    NetTime nextSweep{};
};

}  // namespace romp

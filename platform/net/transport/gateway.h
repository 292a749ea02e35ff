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
    Gateway(Transport& listener, const NetClock& time, std::string regionName);

    /// The service must stay for as long as Poll is called.
    void Offer(ServiceKind kind, NetService& service);
    /// Handles everything that has arrived.
    void Poll();

    template <class Message>
    void Send(PeerId peer, const Message& message, Delivery delivery = Delivery::Reliable) {
        transport.Post(peer, message, delivery);
    }

    /// Charges the peer's user for entering a room or a match, which has the server send all that it has missed. False
    /// when the user keeps doing so, on this connection or on one after another; OnMessage is then to return false.
    [[nodiscard]] bool ChargeForEntry(PeerId id, size_t missedBytes);

    /// Ends the connection, and the service hears OnPeerLeft at once.
    void Disconnect(PeerId peer, DisconnectCause cause) { Drop(peer, cause); }
    NetTime SilenceOf(PeerId peer) { return transport.SilenceOf(peer); }

    const NetClock& Clock() const { return clock; }
    size_t PeerCount() const { return peers.size(); }

private:
    struct Peer {
        Challenge Nonce{};
        NetTime ConnectedAt{};
        NetService* Service = nullptr;  ///< Null until admitted.
        std::string UserId;
        bool EntersTooOften = false;
        /// Input at a high frame rate, with a second of it unacknowledged, stays below this.
        TrafficBudget Unreliable{{.BytesPerSecond = 128 << 10, .BurstBytes = 1 << 20, .LeastBytesPerMessage = 256}};
        /// Far lower, because these are copied to a whole room and kept in its history.
        TrafficBudget Reliable{{.BytesPerSecond = 8 << 10, .BurstBytes = 128 << 10, .LeastBytesPerMessage = 64}};
    };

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
    std::unordered_map<ServiceKind, NetService*> services;
    std::unordered_map<PeerId, Peer> peers;
    std::unordered_map<std::string, TrafficBudget> entryBudgets;  ///< By user id.
    NetTime nextSweep{};
};

}  // namespace romp

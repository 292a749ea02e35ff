#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/bit_stream.h"
#include "platform/net/transport/net_clock.h"

namespace romp {

/// One connection of a transport. Ids start at 1 and are never used again.
using PeerId = uint64_t;

enum class Delivery : uint8_t {
    Reliable,    ///< Once and in order.
    Unreliable,  ///< May be lost, doubled or overtaken.
};

/// Why a connection ended. Players are shown these names.
enum class DisconnectCause : uint8_t {
    ClosedByServer,
    DisconnectByClientLogic,
    ServerUnreachable,
    TimedOut,
    IncompatibleProtocol,
    AuthenticationFailed,
    MalformedMessage,
    TooMuchTraffic,
};
ROMP_ENUM(DisconnectCause, ClosedByServer, DisconnectByClientLogic, ServerUnreachable, TimedOut, IncompatibleProtocol,
          AuthenticationFailed, MalformedMessage, TooMuchTraffic)

inline constexpr std::string_view DefaultServerAddress = "127.0.0.1:7420";

/// A peer that stays silent this long is dropped. It is shorter than the ten seconds for which a restarted game retries
/// its rejoin.
inline constexpr NetTime ConnectionTimeout = std::chrono::seconds{7};

/// An unreliable message fits one datagram.
constexpr size_t MaxMessageBytes(Delivery delivery) { return delivery == Delivery::Reliable ? 128 << 10 : 1200; }

/// Something that happened to one connection.
struct TransportEvent {
    enum class Kind { Connected, Received, Disconnected };

    Kind Type = Kind::Connected;
    PeerId Peer = 0;
    ByteView Message{};  ///< Received. Valid until the next Poll.
    Delivery Channel = Delivery::Reliable;
    DisconnectCause Cause = DisconnectCause::ClosedByServer;  ///< Disconnected.
};

/// One socket and its connections. Operations on a peer that is gone do nothing.
class Transport {
public:
    virtual ~Transport() = default;

    /// Starts connecting to "host:port"; Connected or Disconnected follows. None when the address names no host.
    virtual std::optional<PeerId> Connect(std::string_view address) = 0;
    virtual void Send(PeerId peer, ByteView message, Delivery delivery) = 0;
    /// Ends a connection at once and tells the peer why, as far as one datagram can. No event follows on this side.
    virtual void Disconnect(PeerId peer, DisconnectCause cause) = 0;

    /// Takes the next event. A run of calls always ends with none, however fast messages arrive.
    virtual std::optional<TransportEvent> Poll() = 0;
    /// Puts what was sent on the wire.
    virtual void Flush() = 0;

    /// While on, connections survive without Poll being called. Reliable messages are kept, the others dropped.
    virtual void SetKeepAlive(bool on) = 0;
    /// How long nothing at all has come from the peer; zero for one that is gone.
    virtual NetTime SilenceOf(PeerId peer) = 0;
    virtual uint16_t Port() const = 0;
    /// Names the machine that a peer connected from, for limits by address. Empty where such limits would not be fair,
    /// as for the peers of a listener on loopback.
    virtual std::string HostOf(PeerId /*peer*/) { return {}; }
    /// Since it was made, with all headers.
    virtual uint64_t SentBytes() const = 0;

    /// Encodes and sends. False when the message is too long for its delivery.
    template <class Message>
    bool Post(PeerId peer, const Message& message, Delivery delivery = Delivery::Reliable) {
        const auto bytes = Encode(message, MaxMessageBytes(delivery));
        if (bytes) Send(peer, *bytes, delivery);
        return bytes.has_value();
    }
};

/// Where transports and the time come from. It outlives the transports that it makes.
class Network : public NetClock {
public:
    /// Accepts connections at "host:port"; port 0 picks a free one. Throws std::runtime_error when it cannot.
    virtual std::unique_ptr<Transport> Listen(std::string_view address, int maxPeers) = 0;
    /// Makes connections and accepts none. Null when the system has no socket to give.
    virtual std::unique_ptr<Transport> Open(int maxPeers) = 0;
};

}  // namespace romp

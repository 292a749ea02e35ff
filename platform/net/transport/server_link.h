#pragma once

#include <string>

#include "platform/net/transport/handshake.h"
#include "platform/net/transport/transport.h"

namespace romp {

/// A client's connection to one service of a server, from the handshake to its end.
class ServerLink {
public:
    /// Its owner, which is only ever called from Poll.
    class Listener {
    public:
        virtual void OnLinkOpened() = 0;
        /// False for a message that makes no sense; the link then closes.
        [[nodiscard]] virtual bool OnLinkMessage(ByteView message) = 0;
        virtual void OnLinkClosed(DisconnectCause cause) = 0;

    protected:
        ~Listener() = default;
    };

    ServerLink(Network& net, const UserKey& userKey, ServiceKind kind, Listener& owner);

    /// Dials every address and keeps the one that answers first. False when in use, or when none can be dialled.
    bool Open(std::span<const std::string> addresses);
    /// OnLinkClosed follows in the next Poll. Does nothing when already closed.
    void Close(DisconnectCause cause);
    void Poll();
    void Flush();
    void SetKeepAlive(bool on);

    /// False when the link is not open or the message is too long.
    template <class Message>
    bool Send(const Message& message, Delivery delivery = Delivery::Reliable) {
        return IsOpen() && transport->Post(dials.front().Peer, message, delivery);
    }

    bool IsOpen() const { return state == State::Open; }
    bool IsClosed() const { return state == State::Closed; }
    /// Of the server that last answered.
    const std::string& Address() const { return address; }
    const std::string& Region() const { return region; }

    /// The id claimed in the next handshake. A server accepts only the key's own, which is the default.
    std::string UserId;

private:
    enum class State { Closed, Dialling, AwaitingGreeting, AwaitingAdmission, Open, Closing };

    struct Dial {
        PeerId Peer;
        std::string Address;
    };

    void Handle(const TransportEvent& event);
    void KeepOnly(PeerId answered);
    void Receive(ByteView message);

    Network& network;
    UserKey key;
    ServiceKind service;
    Listener& listener;
    std::unique_ptr<Transport> transport;
    std::vector<Dial> dials;  ///< Just one, once a server has answered.
    State state = State::Closed;
    DisconnectCause closingCause{};
    std::string address;
    std::string region;
};

}  // namespace romp

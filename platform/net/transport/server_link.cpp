/*
 * Runs the client's side of the handshake as a state machine that advances only as Poll hands
 * transport events to Handle. Open dials all addresses over one transport, the first to connect is
 * kept, and Receive then reads each message according to the state. Close only marks the end; Poll
 * completes it and tells the listener.
 */
#include "platform/net/transport/server_link.h"

namespace romp {

ServerLink::ServerLink(Network& net, const UserKey& userKey, ServiceKind kind, Listener& owner)
    : UserId{UserIdOf(userKey.Public())}, network{net}, key{userKey}, service{kind}, listener{owner} {}

bool ServerLink::Open(std::span<const std::string> addresses) {
    if (!IsClosed() || addresses.empty()) return false;
    transport = network.Open(static_cast<int>(addresses.size()));
    if (!transport) return false;
    for (const std::string& candidate : addresses) {
        if (const auto peer = transport->Connect(candidate)) dials.push_back({*peer, candidate});
    }
    if (!dials.empty()) state = State::Dialling;
    return !dials.empty();
}

// The transport outlives this call, since Close can run while Poll is still handling one of its
// events. Disconnect raises no event on this side, so the dials are cleared here.
void ServerLink::Close(DisconnectCause cause) {
    if (state == State::Closed || state == State::Closing) return;
    for (const Dial& dial : dials) transport->Disconnect(dial.Peer, cause);
    dials.clear();
    state = State::Closing;
    closingCause = cause;
}

void ServerLink::Poll() {
    // Tested again after each event, because handling one may call Close, which empties the dials.
    while (!dials.empty()) {
        const auto event = transport->Poll();
        if (!event) break;
        Handle(*event);
    }
    Flush();
    if (state != State::Closing) return;
    // Closed and without a transport before the callback, so that the listener may call Open from
    // within it.
    state = State::Closed;
    transport.reset();
    listener.OnLinkClosed(closingCause);
}

void ServerLink::Flush() {
    if (transport) transport->Flush();
}

void ServerLink::SetKeepAlive(bool on) {
    if (transport) transport->SetKeepAlive(on);
}

void ServerLink::Handle(const TransportEvent& event) {
    switch (event.Type) {
        case TransportEvent::Kind::Connected: KeepOnly(event.Peer); break;
        case TransportEvent::Kind::Received: Receive(event.Message); break;
        case TransportEvent::Kind::Disconnected:
            // With three addresses, two failures leave one dial and the link waits on; the third
            // closes it with that last cause.
            std::erase_if(dials, [&](const Dial& dial) { return dial.Peer == event.Peer; });
            // Only this side can mean that the player chose to leave.
            if (dials.empty()) {
                Close(event.Cause == DisconnectCause::DisconnectByClientLogic ? DisconnectCause::ClosedByServer
                                                                              : event.Cause);
            }
            break;
    }
}

void ServerLink::KeepOnly(PeerId answered) {
    for (const Dial& dial : dials) {
        if (dial.Peer == answered) {
            // Copied to the member first, because the list that holds it is replaced below.
            address = dial.Address;
        } else {
            transport->Disconnect(dial.Peer, DisconnectCause::DisconnectByClientLogic);
        }
    }
    dials = {{answered, address}};
    state = State::AwaitingGreeting;
}

void ServerLink::Receive(ByteView message) {
    if (state == State::AwaitingGreeting) {
        const auto greeting = Decode<Greeting>(message);
        if (!greeting || greeting->Version != ProtocolVersion) return Close(DisconnectCause::IncompatibleProtocol);
        const Credentials credentials{service, address, UserId, key.Public(), key.Sign(address, greeting->Nonce)};
        transport->Post(dials.front().Peer, credentials);
        state = State::AwaitingAdmission;
    } else if (state == State::AwaitingAdmission) {
        const auto admission = Decode<Admission>(message);
        if (!admission) return Close(DisconnectCause::MalformedMessage);
        region = admission->Region;
        state = State::Open;
        // The state is already Open, so the listener can Send from this callback.
        listener.OnLinkOpened();
    } else if (!listener.OnLinkMessage(message)) {
        // Does nothing if the listener has itself closed the link meanwhile, so the first cause
        // stands.
        Close(DisconnectCause::MalformedMessage);
    }
}

}  // namespace romp

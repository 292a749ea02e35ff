/*
 * Admits connections and passes their messages to the service they ask for. Poll drives it: a new
 * connection is greeted with a nonce, its first message must be credentials that answer it, and
 * later ones go to the service's OnMessage. A peer's Service is null until Admit accepts it, which
 * decides how Receive treats a message and whether OnPeerLeft is called. Traffic is charged to
 * budgets, and a peer that overspends or sends a message that is refused is dropped.
 */
#include "platform/net/transport/gateway.h"

#include <algorithm>

#include "platform/base/log.h"

namespace romp {
namespace {

/// Enough for an entry every four seconds, or for the longest history four times running and then once a minute.
constexpr TrafficBudget::Limits EntryLimits{
    .BytesPerSecond = 64 << 10, .BurstBytes = 18 << 20, .LeastBytesPerMessage = 256 << 10};

/// Two services, and their second connections while the first have yet to time out.
constexpr size_t MaxConnectionsPerUser = 4;

/// What decoding a text or a list element is charged, as if it were this many bytes of traffic.
constexpr size_t ElementCostBytes = 16;

}  // namespace

Gateway::Gateway(Transport& listener, const NetClock& time, std::string regionName,
                 std::vector<std::string> serverNames)
    : transport{listener}, clock{time}, region{std::move(regionName)}, names{std::move(serverNames)} {}

void Gateway::Offer(ServiceKind kind, NetService& service) { services[kind] = &service; }

void Gateway::Poll() {
    const NetTime now = clock.Now();
    while (const auto event = transport.Poll()) {
        switch (event->Type) {
            case TransportEvent::Kind::Connected: Greet(event->Peer, now); break;
            case TransportEvent::Kind::Received: Receive(*event, now); break;
            case TransportEvent::Kind::Disconnected: Forget(event->Peer, event->Cause); break;
        }
    }
    if (now >= nextSweep) Sweep(now);
}

// The budget belongs to the user, not the connection, so reconnecting does not renew it. A failed
// charge only marks the peer; once the service's OnMessage returns false, Receive drops it with
// TooMuchTraffic as the cause.
bool Gateway::ChargeForEntry(PeerId id, size_t missedBytes) {
    Peer& peer = peers.at(id);
    TrafficBudget& budget = entryBudgets.try_emplace(peer.UserId, EntryLimits).first->second;
    if (!budget.Spend(missedBytes, clock.Now())) peer.Overdrawn = true;
    return !peer.Overdrawn;
}

bool Gateway::ChargeForElements(PeerId id, size_t elements) {
    Peer& peer = peers.at(id);
    // A list of 100 elements costs 1600 bytes of the reliable budget, besides what Receive charged
    // for the message.
    if (elements > 0 && !peer.Reliable.Spend(elements * ElementCostBytes, clock.Now())) peer.Overdrawn = true;
    return !peer.Overdrawn;
}

void Gateway::Greet(PeerId id, NetTime now) {
    const Peer& peer = peers[id] = {.Nonce = NewChallenge(), .ConnectedAt = now, .Host = transport.HostOf(id)};
    Send(id, Greeting{.Nonce = peer.Nonce});
}

void Gateway::Receive(const TransportEvent& event, NetTime now) {
    const auto found = peers.find(event.Peer);
    if (found == peers.end()) return;
    Peer& peer = found->second;
    TrafficBudget& budget = event.Channel == Delivery::Reliable ? peer.Reliable : peer.Unreliable;
    if (event.Message.size() > MaxMessageBytes(event.Channel) || !budget.Spend(event.Message.size(), now)) {
        // Drop erases the entry, so peer must not be used after it.
        Drop(event.Peer, DisconnectCause::TooMuchTraffic);
    } else if (!peer.Service) {
        Admit(event.Peer, peer, event.Message);
    } else if (!peer.Service->OnMessage(event.Peer, event.Message)) {
        Drop(event.Peer, peer.Overdrawn ? DisconnectCause::TooMuchTraffic : DisconnectCause::MalformedMessage);
    }
}

void Gateway::Admit(PeerId id, Peer& peer, ByteView message) {
    const auto credentials = Decode<Credentials>(message, MaxMessageElements);
    // This check also keeps the lookup in services below from adding a null entry for an unknown
    // kind.
    if (!credentials || !services.contains(credentials->Service)) return Drop(id, DisconnectCause::MalformedMessage);
    if (std::ranges::count(names, credentials->Server) == 0) {
        Log::Warning("Connection {} brought a login that was meant for another server", id);
        return Drop(id, DisconnectCause::AuthenticationFailed);
    }
    // The user id follows from the key, and the proof covers the server's name and this
    // connection's nonce, so a proof made for another login does not fit.
    if (credentials->UserId != UserIdOf(credentials->Key) ||
        !IsSignedBy(credentials->Key, credentials->Server, peer.Nonce, credentials->Proof)) {
        return Drop(id, DisconnectCause::AuthenticationFailed);
    }
    // The peer itself is not counted, having no Service yet: with four admitted connections, a
    // fifth is refused.
    const auto sameUser = [&](const auto& entry) {
        return entry.second.Service && entry.second.UserId == credentials->UserId;
    };
    if (static_cast<size_t>(std::ranges::count_if(peers, sameUser)) >= MaxConnectionsPerUser)
        return Drop(id, DisconnectCause::TooMuchTraffic);
    Send(id, Admission{region});
    // Set before the service is called, since ChargeForEntry finds the budget by UserId.
    peer.UserId = credentials->UserId;
    peer.Service = services[credentials->Service];
    peer.Service->OnPeerAdmitted(id, credentials->UserId);
}

void Gateway::Sweep(NetTime now) {
    nextSweep = now + std::chrono::seconds{1};
    DropLoiterers(now);
    // A paid-up budget is worth no more than the new one that ChargeForEntry would make, so it
    // need not be kept.
    std::erase_if(entryBudgets, [now](const auto& entry) { return entry.second.IsPaidUp(now); });
}

void Gateway::DropLoiterers(NetTime now) {
    // Collected first because Drop erases from peers, which would break the loop over it.
    std::vector<PeerId> loiterers;
    for (const auto& [id, peer] : peers) {
        if (!peer.Service && now - peer.ConnectedAt > ConnectionTimeout) loiterers.push_back(id);
    }
    for (const PeerId id : loiterers) Drop(id, DisconnectCause::TimedOut);
}

void Gateway::Drop(PeerId id, DisconnectCause cause) {
    Log::Warning("Dropped connection {}: {}", id, EnumName(cause));
    transport.Disconnect(id, cause);
    Forget(id, cause);
}

void Gateway::Forget(PeerId id, DisconnectCause cause) {
    // The entry is taken out before the service hears of it, so a second Forget for the same
    // connection finds nothing and OnPeerLeft is not repeated.
    const auto peer = peers.extract(id);
    if (peer && peer.mapped().Service) peer.mapped().Service->OnPeerLeft(id, cause);
}

}  // namespace romp

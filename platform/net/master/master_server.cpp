/*
 * Keeps a record of each admitted peer, passes its requests to the handler registered for the
 * operation code, and closes peers that have gone idle. Admission creates the entry in clients,
 * each readable request renews its time, and leaving removes it. Update compares those times with
 * IdleLimit.
 */
#include "platform/net/master/master_server.h"

#include <fmt/core.h>

namespace romp {
namespace {

/// Far longer than any wait between a client's requests in one visit to a screen.
constexpr NetTime IdleLimit = std::chrono::minutes{2};

}  // namespace

MasterServer::MasterServer(Gateway& door) : gateway{door} {
    gateway.Offer(ServiceKind::Master, *this);
    RegisterHandler(LogInAsGuestOperation,
                    [](const IncomingRequest& request) { request.Respond(ResponseStatus::Success); });
}

void MasterServer::RegisterHandler(NameCode operation, Handler handler) {
    // Codes are 16-bit hashes, so two different names can clash here, as well as one name
    // registered twice.
    if (!handlers.emplace(operation, std::move(handler)).second) {
        throw std::logic_error(fmt::format("The operation code {} is already taken", operation));
    }
}

void MasterServer::Update() {
    const NetTime now = gateway.Clock().Now();
    if (now < nextSweep) return;
    nextSweep = now + std::chrono::seconds{1};
    std::vector<PeerId> idlers;
    for (const auto& [peer, client] : clients) {
        if (now - client.LastRequestAt > IdleLimit) idlers.push_back(peer);
    }
    // OnPeerLeft erases from clients, so the idle peers are gathered before any is disconnected.
    for (const PeerId peer : idlers) gateway.Disconnect(peer, DisconnectCause::ClosedByServer);
}

void MasterServer::OnPeerAdmitted(PeerId peer, const std::string& userId) {
    clients[peer] = {.UserId = userId, .LastRequestAt = gateway.Clock().Now()};
}

bool MasterServer::OnMessage(PeerId peer, ByteView message) {
    const auto request = gateway.Read<MasterRequest>(peer, message);
    if (!request) return false;
    Client& client = clients.at(peer);
    client.LastRequestAt = gateway.Clock().Now();
    // The exchange lets only the first login of a connection raise the event. It is raised before
    // the handler replies, so a subscriber such as ProfilesModule has dealt with the login before
    // Success is sent.
    if (request->Operation == LogInAsGuestOperation && !std::exchange(client.LoggedIn, true))
        OnLoggedIn.Raise(client.UserId);

    // LoggedIn may have been set just above, so the login request itself already carries the user
    // id.
    const IncomingRequest incoming{gateway, peer, *request, client.LoggedIn ? &client.UserId : nullptr};
    const auto handler = handlers.find(request->Operation);
    if (handler == handlers.end()) {
        incoming.Respond(ResponseStatus::UnknownOperation);
    } else {
        handler->second(incoming);
    }
    return true;
}

void MasterServer::OnPeerLeft(PeerId peer, DisconnectCause) {
    const auto client = clients.extract(peer);
    // A peer that never logged in leaves silently, so each logout has its login. The extracted
    // node keeps UserId alive during the call.
    if (client.mapped().LoggedIn) OnLoggedOut.Raise(client.mapped().UserId);
}

}  // namespace romp

#include "platform/net/master/master_server.h"

#include <fmt/core.h>

namespace romp {

MasterServer::MasterServer(Gateway& door) : gateway{door} {
    gateway.Offer(ServiceKind::Master, *this);
    RegisterHandler(LogInAsGuestOperation,
                    [](const IncomingRequest& request) { request.Respond(ResponseStatus::Success); });
}

void MasterServer::RegisterHandler(NameCode operation, Handler handler) {
    if (!handlers.emplace(operation, std::move(handler)).second) {
        throw std::logic_error(fmt::format("The operation code {} is already taken", operation));
    }
}

void MasterServer::OnPeerAdmitted(PeerId peer, const std::string& userId) { clients[peer] = {userId}; }

bool MasterServer::OnMessage(PeerId peer, ByteView message) {
    const auto request = gateway.Read<MasterRequest>(peer, message);
    if (!request) return false;
    Client& client = clients.at(peer);
    if (request->Operation == LogInAsGuestOperation && !std::exchange(client.LoggedIn, true))
        OnLoggedIn.Raise(client.UserId);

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
    if (client.mapped().LoggedIn) OnLoggedOut.Raise(client.mapped().UserId);
}

}  // namespace romp

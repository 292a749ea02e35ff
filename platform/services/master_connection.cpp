/*
 * Queues requests to the master server and carries them through connecting, sending and answering.
 * SendRequest only adds to the queue; Run dials, sends and hands out the answers, so a callback is
 * not called from within SendRequest. A failed connection gives unsent requests an empty response,
 * which Run delivers like any other.
 */
#include "platform/services/master_connection.h"

#include "platform/engine/scene/guarded.h"

namespace romp {

MasterConnection::MasterConnection(Network& network, const UserKey& key, std::vector<std::string> addresses)
    : client(network, key), addresses(std::move(addresses)) {}

Subscription MasterConnection::SendRequest(NameCode operation, MasterClient::ResponseCallback callback) {
    requests.push_back({operation});
    return requests.back().OnResponse.Subscribe(std::move(callback));
}

void MasterConnection::Run(FramePhase phase) {
    if (phase != FramePhase::BeforeUpdate) return;
    // Dials only while something waits and the line is not in use; FailUnsent clears the flag, so
    // a later request dials again.
    if (!requests.empty() && !std::exchange(inUse, true) && !client.Connect(addresses)) FailUnsent();
    client.Service();

    for (auto request = requests.begin(); request != requests.end();) {
        // Checked before sending, so a request that has failed is delivered and not sent.
        if (request->Response) {
            Guarded([&] { request->OnResponse.Raise(*request->Response); });
            request = requests.erase(request);
            continue;
        }
        if (!request->Sent && client.IsConnected()) {
            request->Sent = client.SendRequest(
                request->Operation, [request](const MasterResponse& response) { request->Response = response; });
        }
        ++request;
    }
}

void MasterConnection::LogIn() {
    // A refusal shows in the answers to the requests that follow.
    loggingIn = client.SendRequest(LogInAsGuestOperation, [](const MasterResponse&) {});
}

void MasterConnection::FailUnsent() {
    inUse = false;
    for (Request& request : requests) {
        // Requests already sent are left to the client's own callback.
        if (!request.Sent) request.Response = MasterResponse{};
    }
}

}  // namespace romp

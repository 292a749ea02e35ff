/*
 * Pairs requests to the master server with their responses by a running id. SendRequest files a
 * pending entry with a deadline, and Service polls the link and then expires what is overdue. Real
 * and made-up responses both leave through Answer, which takes the entry out of the map before it
 * raises the response.
 */
#include "platform/net/master/master_client.h"

namespace romp {
namespace {

constexpr NetTime ResponseTimeout = std::chrono::seconds{10};

}  // namespace

MasterClient::MasterClient(Network& net, const UserKey& key) : clock{net}, link{net, key, ServiceKind::Master, *this} {}

void MasterClient::Service() {
    link.Poll();
    std::vector<uint32_t> overdue;
    for (const auto& [id, request] : pending) {
        if (request.Deadline <= clock.Now()) overdue.push_back(id);
    }
    // Answer erases from pending, and its callbacks may add requests, so it runs only after the
    // loop over the map. Status keeps its default, NoAnswer.
    for (const uint32_t id : overdue) Answer({.RequestId = id});
}

Subscription MasterClient::SendRequest(NameCode operation, ResponseCallback callback, Bytes body) {
    Pending& request = pending[++lastRequestId];
    // After a failed send the deadline stays zero, so a later Service answers NoAnswer and the
    // callback never runs inside this call.
    if (link.Send(MasterRequest{lastRequestId, operation, std::move(body)}))
        request.Deadline = clock.Now() + ResponseTimeout;
    return request.OnResponse.Subscribe(std::move(callback));
}

bool MasterClient::OnLinkMessage(ByteView message) {
    const auto response = Decode<MasterResponse>(message, MaxMessageElements);
    if (response) Answer(*response);
    return response.has_value();
}

void MasterClient::OnLinkClosed(DisconnectCause cause) {
    // Requests without a connection are made overdue here, and Service answers them.
    for (auto& [id, request] : pending) request.Deadline = {};
    OnDisconnected.Raise(cause);
}

void MasterClient::Answer(const MasterResponse& response) {
    // An unknown id gives an empty node, so a response that comes after the timeout, or twice, is
    // ignored.
    if (const auto request = pending.extract(response.RequestId)) request.mapped().OnResponse.Raise(response);
}

}  // namespace romp

#pragma once

#include <list>

#include "platform/engine/scene/engine_service.h"
#include "platform/net/master/master_client.h"

namespace romp {

/// The app's line to the master server. It is dialled by the first request, and logs in as a guest.
class MasterConnection final : public EngineService {
public:
    /// Of `addresses` ("host:port") the first that answers is used. The network must outlive the engine.
    MasterConnection(Network& network, const UserKey& key, std::vector<std::string> addresses);

    /// While the subscription is kept the callback is called once, with NoAnswer if the server cannot be reached.
    Subscription SendRequest(NameCode operation, MasterClient::ResponseCallback callback);

    void Run(FramePhase phase) override;

private:
    struct Request {
        NameCode Operation;
        ObserverList<const MasterResponse&> OnResponse;
        Subscription Sent;
        std::optional<MasterResponse> Response;
    };

    void LogIn();
    void FailUnsent();

    MasterClient client;
    std::vector<std::string> addresses;
    bool inUse = false;  ///< Dialling or connected.
    std::list<Request> requests;
    Subscription connected = client.OnConnected.Subscribe(this, &MasterConnection::LogIn);
    Subscription disconnected = client.OnDisconnected.Subscribe(this, &MasterConnection::FailUnsent);
    Subscription loggingIn;
};

}  // namespace romp

#pragma once

#include <map>

#include "platform/base/observer_list.h"
#include "platform/net/master/master_messages.h"
#include "platform/net/transport/server_link.h"

namespace romp {

/// A connection to the master server, which answers requests. Callbacks come from Service and must not destroy it.
class MasterClient final : private ServerLink::Listener {
public:
    using ResponseCallback = std::function<void(const MasterResponse&)>;

    MasterClient(Network& net, const UserKey& key);

    /// To "host:port". False when in use, or when the address names no host.
    bool Connect(const std::string& address) { return link.Open(std::array{address}); }
    /// To whichever of them answers first.
    bool Connect(const std::vector<std::string>& addresses) { return link.Open(addresses); }
    void Disconnect() { link.Close(DisconnectCause::DisconnectByClientLogic); }
    bool IsConnected() const { return link.IsOpen(); }
    /// Sends, receives and runs the callbacks. Call it every rendered frame.
    void Service();

    /// Requests are handled in order, so one may follow LogInAsGuestOperation at once. While the subscription is kept
    /// the callback is called once, with NoAnswer if need be.
    Subscription SendRequest(NameCode operation, ResponseCallback callback, Bytes body = {});

    ObserverList<> OnConnected;
    ObserverList<DisconnectCause> OnDisconnected;

private:
    struct Pending {
        NetTime Deadline{};
        ObserverList<const MasterResponse&> OnResponse;
    };

    void OnLinkOpened() override { OnConnected.Raise(); }
    bool OnLinkMessage(ByteView message) override;
    void OnLinkClosed(DisconnectCause cause) override;
    void Answer(const MasterResponse& response);

    const NetClock& clock;
    ServerLink link;
    uint32_t lastRequestId = 0;
    std::map<uint32_t, Pending> pending;
};

}  // namespace romp

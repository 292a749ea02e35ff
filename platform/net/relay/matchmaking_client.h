#pragma once

#include <memory>

#include "platform/base/observer_list.h"
#include "platform/net/relay/relay_messages.h"
#include "platform/net/relay/relay_settings.h"
#include "platform/net/transport/server_link.h"

namespace romp {

/// What a MatchmakingClient reports. Every call comes from its Service, after the client's own state has changed.
class MatchmakingCallbacks {
public:
    /// Ready to enter a room. Not reported on the way of ReconnectAndRejoin.
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(DisconnectCause) {}

    virtual void OnJoinedRoom() {}
    virtual void OnJoinRandomFailed(ReturnCode, std::string_view /*message*/) {}
    virtual void OnCreateRoomFailed(ReturnCode, std::string_view /*message*/) {}
    virtual void OnJoinRoomFailed(ReturnCode, std::string_view /*message*/) {}
    /// Comes before OnDisconnected, when the client was in a room.
    virtual void OnLeftRoom() {}

    virtual void OnPlayerEnteredRoom(const RoomPlayer&) {}
    virtual void OnPlayerLeftRoom(const RoomPlayer&) {}
    virtual void OnMasterClientSwitched(const RoomPlayer&) {}
    /// Also for a change of the player limit or the visibility, which has no changed properties.
    virtual void OnRoomPropertiesUpdate(const Properties& /*changed*/) {}
    virtual void OnPlayerPropertiesUpdate(const RoomPlayer&, const Properties& /*changed*/) {}
    virtual void OnEvent(const RoomEvent&) {}

protected:
    ~MatchmakingCallbacks() = default;
};

/// The client of the relay: it connects, finds a room and mirrors it. Operations return whether the request went out.
///
/// Own it through a shared_ptr; a callback may then let go of it.
class MatchmakingClient final : public std::enable_shared_from_this<MatchmakingClient>, private ServerLink::Listener {
public:
    MatchmakingClient(Network& net, const UserKey& key);

    /// The target hears callbacks for as long as the subscription is kept.
    Subscription AddCallbackTarget(MatchmakingCallbacks& target);
    /// Sends, receives and runs the callbacks. Call it every rendered frame.
    void Service();
    /// Keeps the connection alive from a thread of its own, for a time in which Service is not called.
    void StartFallbackAcknowledgements() { link.SetKeepAlive(true); }
    void StopFallbackAcknowledgements() { link.SetKeepAlive(false); }

    /// A nickname too long for the relay is cut.
    bool Connect(const RelaySettings& relaySettings, std::string_view nickName);
    /// Connects again to the server that last answered.
    bool ReconnectToMaster();
    /// As ReconnectToMaster, and goes on to rejoin the last room.
    bool ReconnectAndRejoin();
    /// OnDisconnected follows in the next Service. Leaving by the client's own logic gives up the place in the room.
    void Disconnect(DisconnectCause cause = DisconnectCause::DisconnectByClientLogic) { link.Close(cause); }

    bool JoinRandomOrCreateRoom(const Properties& filter, const RoomOptions& options);
    bool CreateRoom(const RoomOptions& options);
    bool JoinRoom(const std::string& name);
    bool RejoinRoom(const std::string& name);

    /// Takes effect here at once, in or out of a room, and travels with the player. False when they grow too large.
    bool SetLocalPlayerProperties(const Properties& changes);
    /// Master only. The room changes, here too, when the relay has answered.
    bool ChangeRoom(const RoomChange& change);
    /// Master only. Reliable, and in order with room changes.
    bool RaiseEvent(const RoomEvent& event, EventReceivers receivers);

    bool IsConnected() const { return link.IsOpen(); }
    bool InRoom() const { return IsConnected() && room; }
    bool IsMasterClient() const { return InRoom() && room->MasterActorNumber == localPlayer.ActorNumber; }
    /// Null outside a room.
    const RoomState* CurrentRoom() const { return InRoom() ? &*room : nullptr; }
    const RoomPlayer& LocalPlayer() const { return localPlayer; }
    const std::string& UserId() const { return link.UserId; }
    /// The next connect fails with AuthenticationFailed unless this is the id of the client's key.
    void SetUserId(const std::string& userId) { link.UserId = userId; }
    const std::string& Region() const { return link.Region(); }
    const std::string& MasterServerAddress() const { return link.Address(); }
    const std::string& AppVersion() const { return settings.AppVersion; }

private:
    friend class MatchConnection;

    void OnLinkOpened() override;
    bool OnLinkMessage(ByteView message) override;
    void OnLinkClosed(DisconnectCause cause) override;

    bool Enter(EnterRoom request);
    bool Handle(const MatchNotice& notice);
    bool Handle(const RoomEntered& notice);
    bool Handle(const EntryRefused& notice);
    bool Handle(const PlayerEntered& notice);
    bool Handle(const PlayerLeft& notice);
    bool Handle(const PlayerPropertiesChanged& notice);
    bool Handle(const RoomChange& change);
    bool Handle(const RoomEvent& event);
    bool Handle(const MasterSwitched& notice);

    template <class Callback, class... Arguments>
    void Notify(Callback callback, const Arguments&... arguments) {
        targets.Raise([&](MatchmakingCallbacks& target) { (target.*callback)(arguments...); });
    }

    const NetClock& clock;
    ServerLink link;
    RelaySettings settings;
    RoomPlayer localPlayer;
    std::optional<RoomState> room;
    std::string lastRoomName;
    bool entering = false;
    bool rejoinOnceOpen = false;
    ObserverList<const std::function<void(MatchmakingCallbacks&)>&> targets;
    ObserverList<const MatchNotice&> onMatchNotice;
};

}  // namespace romp

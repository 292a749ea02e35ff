/*
 * Turns calls into relay requests and the relay's notices into callbacks, while keeping a copy of
 * the room and of the local player. Service polls the link, which reports back through
 * OnLinkOpened, OnLinkMessage and OnLinkClosed; a message goes on to the Handle overload for its
 * type. `entering` marks an entry request that awaits its answer, so that only one is under way
 * and an unasked answer is refused. Handle returns false for a notice that does not fit the
 * present state.
 */
#include "platform/net/relay/matchmaking_client.h"

#include "platform/base/utf8.h"

namespace romp {
namespace {

// Adds a character only while one of four bytes would still fit, so none is cut in half. The
// result can fall up to three bytes short: at 61 bytes of a limit of 64, say, even a one-byte
// letter is left out.
std::string CutToNameLength(std::string_view text) {
    constexpr size_t LongestCharacter = 4;
    std::string name;
    while (!text.empty() && name.size() + LongestCharacter <= MaxNameBytes) AppendUtf8(name, PopCodePoint(text));
    return name;
}

}  // namespace

MatchmakingClient::MatchmakingClient(Network& net, const UserKey& key)
    : clock{net}, link{net, key, ServiceKind::Relay, *this} {}

// The target is held by reference, so it must outlive the subscription.
Subscription MatchmakingClient::AddCallbackTarget(MatchmakingCallbacks& target) {
    return targets.Subscribe([&target](const auto& call) { call(target); });
}

void MatchmakingClient::Service() {
    // A callback may let go of the last outside reference to this client. The one held here keeps
    // it alive until Poll has returned.
    const auto keptThroughCallbacks = weak_from_this().lock();
    link.Poll();
}

bool MatchmakingClient::Connect(const RelaySettings& relaySettings, std::string_view nickName) {
    // A failed open leaves the earlier settings and name in place.
    if (!link.Open(relaySettings.Addresses())) return false;
    settings = relaySettings;
    localPlayer.NickName = CutToNameLength(nickName);
    return true;
}

bool MatchmakingClient::ReconnectToMaster() { return !link.Address().empty() && link.Open(std::array{link.Address()}); }

bool MatchmakingClient::ReconnectAndRejoin() {
    // lastRoomName is set on entering a room and survives a disconnection, so this fails until
    // some room has been entered. The rejoin itself waits for OnLinkOpened.
    if (lastRoomName.empty() || !ReconnectToMaster()) return false;
    rejoinOnceOpen = true;
    return true;
}

bool MatchmakingClient::JoinRandomOrCreateRoom(const Properties& filter, const RoomOptions& options) {
    return Enter({.Mode = EntryMode::RandomOrCreate, .Filter = filter, .Options = options});
}

bool MatchmakingClient::CreateRoom(const RoomOptions& options) {
    return Enter({.Mode = EntryMode::Create, .Options = options});
}

bool MatchmakingClient::JoinRoom(const std::string& name) { return Enter({.Mode = EntryMode::Join, .RoomName = name}); }

bool MatchmakingClient::RejoinRoom(const std::string& name) {
    return Enter({.Mode = EntryMode::Rejoin, .RoomName = name});
}

bool MatchmakingClient::Enter(EnterRoom request) {
    if (room || entering) return false;
    request.AppId = settings.AppId;
    request.AppVersion = settings.AppVersion;
    request.Player = localPlayer;
    // A failed send leaves `entering` false, so the caller may try again.
    entering = link.Send(RelayRequest{std::move(request)});
    return entering;
}

bool MatchmakingClient::SetLocalPlayerProperties(const Properties& changes) {
    if (!localPlayer.CustomProperties.Merge(changes)) return false;
    // Before entry, the properties travel with the EnterRoom request. Once that is on its way it
    // holds the older ones, so a change must be sent by itself.
    if (room || entering) link.Send(RelayRequest{SetPlayerProperties{changes}});
    return true;
}

bool MatchmakingClient::ChangeRoom(const RoomChange& change) {
    // `room` is left alone here; it changes when a RoomChange notice arrives.
    return IsMasterClient() && link.Send(RelayRequest{change});
}

bool MatchmakingClient::RaiseEvent(const RoomEvent& event, EventReceivers receivers) {
    return IsMasterClient() && link.Send(RelayRequest{RaiseRoomEvent{event, receivers}});
}

void MatchmakingClient::OnLinkOpened() {
    // A rejoin goes straight on to the room, without OnConnectedToMaster; its outcome is
    // OnJoinedRoom or OnJoinRoomFailed.
    if (std::exchange(rejoinOnceOpen, false)) {
        RejoinRoom(lastRoomName);
    } else {
        Notify(&MatchmakingCallbacks::OnConnectedToMaster);
    }
}

bool MatchmakingClient::OnLinkMessage(ByteView message) {
    const auto notice = Decode<RelayNotice>(message, MaxMessageElements);
    return notice && std::visit([this](const auto& body) { return Handle(body); }, *notice);
}

void MatchmakingClient::OnLinkClosed(DisconnectCause cause) {
    // The flags are reset before the callbacks, so that a target can call ReconnectAndRejoin from
    // OnDisconnected without its request being cleared afterwards.
    entering = rejoinOnceOpen = false;
    localPlayer.ActorNumber = 0;
    if (std::exchange(room, std::nullopt)) Notify(&MatchmakingCallbacks::OnLeftRoom);
    Notify(&MatchmakingCallbacks::OnDisconnected, cause);
}

bool MatchmakingClient::Handle(const MatchNotice& notice) {
    onMatchNotice.Raise(notice);
    return true;
}

bool MatchmakingClient::Handle(const RoomEntered& notice) {
    if (!std::exchange(entering, false) || !IsPlayerLimit(notice.Room.MaxPlayers)) return false;
    room = notice.Room;
    const RoomPlayer* self = room->FindPlayer(notice.ActorNumber);
    if (!self) return false;
    // After a restart, the room still has the properties that this client has forgotten.
    localPlayer = *self;
    lastRoomName = room->Name;
    Notify(&MatchmakingCallbacks::OnJoinedRoom);
    return true;
}

bool MatchmakingClient::Handle(const EntryRefused& notice) {
    // Cleared before the callback, so that a target can ask for another room from within it.
    if (!std::exchange(entering, false)) return false;
    const auto callback = notice.Mode == EntryMode::RandomOrCreate ? &MatchmakingCallbacks::OnJoinRandomFailed
                          : notice.Mode == EntryMode::Create       ? &MatchmakingCallbacks::OnCreateRoomFailed
                                                                   : &MatchmakingCallbacks::OnJoinRoomFailed;
    Notify(callback, notice.Code, Describe(notice.Code));
    return true;
}

bool MatchmakingClient::Handle(const PlayerEntered& notice) {
    if (!room || std::ssize(room->Players) >= MaxRoomPlayers) return false;
    room->AddPlayer(notice.Player);
    Notify(&MatchmakingCallbacks::OnPlayerEnteredRoom, notice.Player);
    return true;
}

bool MatchmakingClient::Handle(const PlayerLeft& notice) {
    if (!room || !room->FindPlayer(notice.ActorNumber)) return false;
    // A copy, since the callback needs the player after RemovePlayer has taken it from the room.
    const RoomPlayer left = *room->FindPlayer(notice.ActorNumber);
    room->RemovePlayer(notice.ActorNumber);
    // Looked up after the removal, so a notice that names the leaver as master is refused. If
    // actor 1 was master and the notice names 2, the exchange yields 1 and both callbacks run; if
    // it names 1 again, only the first does.
    const RoomPlayer* master = room->FindPlayer(notice.MasterActorNumber);
    if (!master) return false;
    const bool switched = std::exchange(room->MasterActorNumber, master->ActorNumber) != master->ActorNumber;
    Notify(&MatchmakingCallbacks::OnPlayerLeftRoom, left);
    if (switched) Notify(&MatchmakingCallbacks::OnMasterClientSwitched, *master);
    return true;
}

bool MatchmakingClient::Handle(const PlayerPropertiesChanged& notice) {
    RoomPlayer* player = room ? room->FindPlayer(notice.ActorNumber) : nullptr;
    if (!player || !player->CustomProperties.Merge(notice.Changes)) return false;
    // localPlayer is a copy of the room's entry, so the client's own changes have to be merged
    // into both.
    if (notice.ActorNumber == localPlayer.ActorNumber) localPlayer.CustomProperties.Merge(notice.Changes);
    Notify(&MatchmakingCallbacks::OnPlayerPropertiesUpdate, *player, notice.Changes);
    return true;
}

bool MatchmakingClient::Handle(const RoomChange& change) {
    if (!room || !change.ApplyTo(*room) || !IsPlayerLimit(room->MaxPlayers)) return false;
    Notify(&MatchmakingCallbacks::OnRoomPropertiesUpdate, change.CustomProperties);
    return true;
}

// Unlike PlayerLeft, this calls the targets without comparing the new master with the one known
// before.
bool MatchmakingClient::Handle(const MasterSwitched& notice) {
    const RoomPlayer* master = room ? room->FindPlayer(notice.MasterActorNumber) : nullptr;
    if (!master) return false;
    room->MasterActorNumber = master->ActorNumber;
    Notify(&MatchmakingCallbacks::OnMasterClientSwitched, *master);
    return true;
}

bool MatchmakingClient::Handle(const RoomEvent& event) {
    if (!room) return false;
    Notify(&MatchmakingCallbacks::OnEvent, event);
    return true;
}

}  // namespace romp

/*
 * Takes a new connection from the master server into a room. Once connected, it asks for a random
 * room with the selected level's map or else a new one, and entering either leads to UIRoom. A
 * refusal ends in a dialog whose closing disconnects, and a lost connection leads back to the
 * connect screen. The options of the new room are kept in a member, because the answer to the
 * search may call for them again.
 */
#include "client/front_end/connection/ui_connecting.h"

#include "client/front_end/connection/room_protocol.h"
#include "client/front_end/levels/level_selection.h"
#include "client/front_end/room/ui_room.h"
#include "platform/base/log.h"
#include "platform/services/network_access.h"
#include "platform/sim/frame/player_slot.h"

namespace romp {
namespace {

void Fail(std::string_view term, const TextParameters& parameters = {}) {
    ShowErrorAndDisconnect("connect.error", Translations().Translate(term, parameters));
}

void Fail(std::string_view term, ReturnCode code, std::string_view message) {
    Fail(term, {{"CODE", std::to_string(static_cast<int>(code))}, {"MESSAGE", std::string{message}}});
}

}  // namespace

void UIConnecting::OnConnectedToMaster() {
    if (Client().Region().empty()) {
        Log::Info("Connected to master server '{}'", Client().MasterServerAddress());
    } else {
        Log::Info("Connected to master server in region '{}'", Client().Region());
    }
    Log::Info("UserId: {}", Client().UserId());

    const RelaySettings& settings = AppNetwork().Settings;
    // The same entry filters the search and is set on a new room, so that players who pick this
    // level later can be matched with it.
    const Properties::Entry map{RoomProperty::MapGuid, static_cast<std::int64_t>(LevelSelection::SelectedGUID().Id)};
    // The settings hold the lifetimes in seconds and the room takes milliseconds: 15 becomes
    // 15000.
    roomToCreate = {
        .IsVisible = true,
        .MaxPlayers = MaxPlayers,
        .Plugins = {settings.MatchPlugin},
        .CustomProperties = {{RoomProperty::HideRoom, LevelSelection::SelectedMapping()->HideSessionAfterStart()}, map},
        .ListedProperties = {RoomProperty::MapGuid},
        .PlayerTtlMs = settings.PlayerTtlInSeconds * 1000,
        .EmptyRoomTtlMs = settings.EmptyRoomTtlInSeconds * 1000,
    };

    Log::Info("Starting random matchmaking");
    if (Client().JoinRandomOrCreateRoom({map}, roomToCreate)) return;
    // A request that was never sent brings no answer, so without this the screen would wait on.
    UIMain::Disconnect();
    Log::Error("Failed to send join random operation");
}

void UIConnecting::OnJoinedRoom() {
    Log::Info("Entered room '{}' as actor '{}'", Client().CurrentRoom()->Name, Client().LocalPlayer().ActorNumber);
    HideScreen();
    UIRoom::ShowScreen();
}

void UIConnecting::OnJoinRandomFailed(ReturnCode code, std::string_view message) {
    // Finding no room is an ordinary answer, met by creating one with the options prepared
    // earlier. Every other code is shown to the player.
    if (code != ReturnCode::NoRandomMatchFound) return Fail("connect.join_random_failed", code, message);
    if (!Client().CreateRoom(roomToCreate)) Fail("connect.create_not_sent");
}

void UIConnecting::OnCreateRoomFailed(ReturnCode code, std::string_view message) {
    Fail("connect.create_failed", code, message);
}

void UIConnecting::OnJoinRoomFailed(ReturnCode code, std::string_view message) {
    Fail("connect.join_failed", code, message);
}

// Entering a room hides this screen and so ends its listening, which is why leaving one counts as
// a failure here.
void UIConnecting::OnLeftRoom() { Fail("connect.left_room"); }

void UIConnecting::OnDisconnected(DisconnectCause cause) {
    ExplainDisconnect("connect.connection_failed", cause, ReturnToConnectScreen);
}

}  // namespace romp

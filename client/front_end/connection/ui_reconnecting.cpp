/*
 * Brings the player back into the recorded room, by rejoining under the old identity or by joining
 * it anew. The screen starts the attempt when the master server is reached, repeats it while the
 * relay still counts the player as active, and opens UIRoom on success. When the connection ends,
 * both the client and the record are dropped.
 */
#include "client/front_end/connection/ui_reconnecting.h"

#include "client/front_end/connection/reconnect_information.h"
#include "client/front_end/room/ui_room.h"
#include "platform/base/log.h"
#include "platform/services/network_access.h"

namespace romp {
namespace {

// Together with the pause below, this gives the relay about ten seconds to let go of the player's
// old presence.
constexpr int MaxRejoinRetries = 10;
constexpr double SecondsBetweenRetries = 1;

}  // namespace

void UIReconnecting::OnShowScreen(bool first) {
    // Reset before listening starts, so that each showing has its full number of retries.
    rejoinRetries = 0;
    RelayScreen::OnShowScreen(first);
}

void UIReconnecting::ReturnToRoom() { JoinOrRejoin(AppNetwork().Settings.CanRejoin()); }

void UIReconnecting::JoinOrRejoin(bool rejoin) {
    const std::string room = ReconnectInformation::Instance().Room;
    if (rejoin) {
        Log::Info("Trying to rejoin room '{}", room);
        if (Client().RejoinRoom(room)) return;
        Log::Error("Failed to send rejoin room operation");
    } else {
        Log::Info("Trying to join room '{}'", room);
        if (Client().JoinRoom(room)) return;
        Log::Error("Failed to send join room operation");
    }
    // Reached only when the request could not be sent, in which case no callback would follow.
    UIMain::Disconnect();
}

void UIReconnecting::OnJoinedRoom() {
    Log::Info("Joined or rejoined room '{}' successfully as actor '{}'", Client().CurrentRoom()->Name,
              Client().LocalPlayer().ActorNumber);
    HideScreen();
    // Set before the room is shown, so that it already holds while the screen opens.
    UIRoom::Instance()->IsRejoining = true;
    UIRoom::ShowScreen();
}

void UIReconnecting::OnJoinRoomFailed(ReturnCode code, std::string_view message) {
    // The count rises only for this code. Retries 1 to 10 are made, and an eleventh such answer
    // falls through to the dialog.
    if (code == ReturnCode::PlayerStillActive && ++rejoinRetries <= MaxRejoinRetries) {
        Log::Info("Rejoining failed, player is still marked active in the room. Trying again ({}/10)", rejoinRetries);
        nextRetry = After(SecondsBetweenRetries, [this] { ReturnToRoom(); });
    } else if (code == ReturnCode::RejoinerNotFound) {
        // The room no longer knows the player, so they enter as a new one.
        JoinOrRejoin(false);
    } else {
        Log::Error("Joining or rejoining room failed with error '{}': {}", static_cast<int>(code), message);
        ShowErrorAndDisconnect("connect.rejoin_failed", DescribeRefusal(code, message));
    }
}

void UIReconnecting::OnDisconnected(DisconnectCause cause) {
    // A pending retry has to stop first, since it would use the client that the next line
    // releases.
    nextRetry.Stop();
    UIMain::Client().reset();
    ReconnectInformation::Reset();
    ExplainDisconnect("connect.reconnecting_failed", cause, ReturnToConnectScreen);
}

}  // namespace romp

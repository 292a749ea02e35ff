#include "client/front_end/connection/relay_screen.h"

#include "client/front_end/screens/ui_dialog.h"
#include "platform/base/log.h"
#include "platform/engine/input/input_state.h"

namespace romp {

void ShowErrorAndDisconnect(std::string_view headlineTerm, std::string_view text) {
    UserInput().SetPointerLocked(false);
    UIDialog::Show(Translations().Translate(headlineTerm), text, UIMain::Disconnect);
}

std::string DescribeDisconnect(DisconnectCause cause) {
    const std::string_view term = [cause] {
        switch (cause) {
            case DisconnectCause::ClosedByServer: return "disconnect.closed_by_server";
            case DisconnectCause::DisconnectByClientLogic: return "disconnect.by_client";
            case DisconnectCause::ServerUnreachable: return "disconnect.server_unreachable";
            case DisconnectCause::TimedOut: return "disconnect.timed_out";
            case DisconnectCause::IncompatibleProtocol: return "disconnect.incompatible_protocol";
            case DisconnectCause::AuthenticationFailed: return "disconnect.authentication_failed";
            case DisconnectCause::MalformedMessage: return "disconnect.malformed_message";
            case DisconnectCause::TooMuchTraffic: return "disconnect.too_much_traffic";
        }
        return "disconnect.closed_by_server";
    }();
    return Translations().Translate(term);
}

std::string DescribeRefusal(ReturnCode code, std::string_view message) {
    const std::string_view term = [code] {
        switch (code) {
            case ReturnCode::RoomNotFound: return "refusal.room_not_found";
            case ReturnCode::RoomFull: return "refusal.room_full";
            case ReturnCode::RoomClosed: return "refusal.room_closed";
            case ReturnCode::ServerFull: return "refusal.server_full";
            case ReturnCode::PlayerStillActive: return "refusal.player_still_active";
            case ReturnCode::RejoinerNotFound: return "refusal.rejoiner_not_found";
            default: return "";
        }
    }();
    return term.empty() ? std::string{message} : Translations().Translate(term);
}

void ExplainDisconnect(std::string_view headlineTerm, DisconnectCause cause, std::function<void()> leave) {
    Log::Info("Disconnected: {}", EnumName(cause));
    // An open dialog would drop this one along with its action, and strand the player on a screen with no connection.
    if (cause == DisconnectCause::DisconnectByClientLogic || UIDialog::IsScreenVisible()) return leave();
    UIDialog::Show(Translations().Translate(headlineTerm), DescribeDisconnect(cause), std::move(leave));
}

}  // namespace romp

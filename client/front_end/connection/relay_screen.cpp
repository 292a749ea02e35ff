#include "client/front_end/connection/relay_screen.h"

#include "client/front_end/screens/ui_dialog.h"
#include "platform/base/log.h"
#include "platform/engine/input/input_state.h"

namespace romp {

void ShowErrorAndDisconnect(std::string_view headlineTerm, std::string_view text) {
    UserInput().SetPointerLocked(false);
    UIDialog::Show(Translations().Translate(headlineTerm), text, UIMain::Disconnect);
}

void ExplainDisconnect(std::string_view headlineTerm, DisconnectCause cause, std::function<void()> leave) {
    Log::Info("Disconnected: {}", EnumName(cause));
    // An open dialog would drop this one along with its action, and strand the player on a screen with no connection.
    if (cause == DisconnectCause::DisconnectByClientLogic || UIDialog::IsScreenVisible()) return leave();
    UIDialog::Show(Translations().Translate(headlineTerm), EnumName(cause), std::move(leave));
}

}  // namespace romp

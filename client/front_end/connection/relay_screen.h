#pragma once

#include "client/front_end/connection/ui_connect.h"
#include "client/front_end/menu/ui_main.h"
#include "platform/engine/text/localization.h"

namespace romp {

/// Shows a dialog whose closing ends the connection, and frees the pointer to close it with.
void ShowErrorAndDisconnect(std::string_view headlineTerm, std::string_view text);

/// Why a connection ended, in the player's language.
std::string DescribeDisconnect(DisconnectCause cause);
/// Why the relay refused to let the player into a room, in the player's language where the code is known, and
/// otherwise as the relay put it.
std::string DescribeRefusal(ReturnCode code, std::string_view message);

/// Logs the end of the connection and runs `leave`: at once when the player chose it or is already reading a
/// dialog, and otherwise when a dialog that gives the cause has been closed.
void ExplainDisconnect(std::string_view headlineTerm, DisconnectCause cause, std::function<void()> leave);

/// A screen that hears the relay client while it is shown. A T that overrides the show or hide hook calls this one's.
template <class T>
class RelayScreen : public UIScreen<T>, protected MatchmakingCallbacks {
public:
    void OnShowScreen(bool /*first*/) override { Listen(); }

    void OnHideScreen(bool /*first*/) override { listening.Reset(); }

protected:
    /// Until the screen is next hidden; it may begin before the screen is shown.
    void Listen() {
        if (UIMain::Client() && !listening) listening = UIMain::Client()->AddCallbackTarget(*this);
    }

    /// There is one whenever the screen is listening.
    static MatchmakingClient& Client() { return *UIMain::Client(); }

    static void ReturnToConnectScreen() {
        T::HideScreen();
        UIConnect::ShowScreen();
    }

private:
    Subscription listening;
};

}  // namespace romp

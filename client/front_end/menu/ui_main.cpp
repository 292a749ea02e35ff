/*
 * Drives the shared matchmaking client from the menu's frame updates, and ends a live connection
 * when the menu is destroyed.
 */
#include "client/front_end/menu/ui_main.h"

#include "platform/engine/engine.h"
#include "platform/engine/input/input_state.h"

namespace romp {

// The pointer is borrowed from Client, so it should be fetched anew rather than kept while Client
// may be replaced.
MatchmakingClient* UIMain::ConnectedClient() { return Client() && Client()->IsConnected() ? Client().get() : nullptr; }

void UIMain::Disconnect() {
    if (Client()) Client()->Disconnect(DisconnectCause::DisconnectByClientLogic);
}

void UIMain::Start() {
    AppDisplay().KeepAwake = true;
    UserInput().SetPointerLocked(false);
}

void UIMain::Update() {
    if (Client()) Client()->Service();
}

void UIMain::OnDestroy() {
    if (ConnectedClient()) Disconnect();
}

}  // namespace romp

/*
 * Opens and closes its object as a match window, and sends both ways out of the match through the
 * same ConnectionManager::Disconnect.
 */
#include "client/match/results/empty_lose_screen.h"

#include "client/match/entry/connection_manager.h"
#include "client/match/windows/match_windows.h"

namespace romp {

void EmptyLoseScreen::Show() { OpenMatchWindow(Object()); }

void EmptyLoseScreen::Hide() { CloseMatchWindow(Object()); }

void EmptyLoseScreen::BackInMainMenu() { ConnectionManager::Disconnect(); }

void DisconnectButton::Disconnect() { ConnectionManager::Disconnect(); }

}  // namespace romp

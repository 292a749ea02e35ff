#pragma once

#include "client/front_end/connection/relay_screen.h"

namespace romp {

/// Shown while the client connects and looks for a room of the selected level, or makes one.
class UIConnecting final : public RelayScreen<UIConnecting> {
public:
    void OnDisconnectClicked() { UIMain::Disconnect(); }

private:
    void OnConnectedToMaster() override;
    void OnJoinedRoom() override;
    void OnJoinRandomFailed(ReturnCode code, std::string_view message) override;
    void OnCreateRoomFailed(ReturnCode code, std::string_view message) override;
    void OnJoinRoomFailed(ReturnCode code, std::string_view message) override;
    void OnLeftRoom() override;
    void OnDisconnected(DisconnectCause cause) override;

    RoomOptions roomToCreate;
};

}  // namespace romp

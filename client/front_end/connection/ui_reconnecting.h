#pragma once

#include "client/front_end/connection/relay_screen.h"

namespace romp {

/// Shown while the client makes its way back into the room of the ReconnectInformation.
class UIReconnecting final : public RelayScreen<UIReconnecting> {
public:
    void OnDisconnectClicked() { UIMain::Disconnect(); }

    void OnShowScreen(bool first) override;

private:
    void OnConnectedToMaster() override { ReturnToRoom(); }
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(ReturnCode code, std::string_view message) override;
    void OnDisconnected(DisconnectCause cause) override;

    void ReturnToRoom();
    void JoinOrRejoin(bool rejoin);

    int rejoinRetries = 0;
    RoutineHandle nextRetry;
};

}  // namespace romp

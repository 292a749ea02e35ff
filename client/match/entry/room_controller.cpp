/*
 * Drives both objects from one flag, which a loaded level scene sets and a destroyed game clears;
 * until either happens they stay as the scene has them.
 */
#include "client/match/entry/room_controller.h"

#include "platform/views/sim_host.h"

namespace romp {

void RoomController::Start() {
    Listen(SimHost::Current().OnLevelSceneLoaded, [this] { ShowMatch(true); });
    Listen(DefaultRunner().OnGameDestroyed, [this] { ShowMatch(false); });
}

void RoomController::ShowMatch(bool inMatch) const {
    if (room) room->SetActive(!inMatch);
    if (scoresPanel) scoresPanel->SetActive(inMatch);
}

}  // namespace romp

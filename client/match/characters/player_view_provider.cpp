/*
 * Passes the local player view's events on to the scene and sends the ready command once. The
 * command needs both a view, from SetPlayer, and the end of the intro, from InvokePlayerIsReady.
 * Both try to send, and the later one succeeds.
 */
#include "client/match/characters/player_view_provider.h"

#include "client/match/camera/camera_timeline_controller.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/views/sim_host.h"
#include "simulation/model/commands.h"

namespace romp {

void PlayerIsReadyCommandSender::TrySendCommand(const PlayerView* view) {
    // The exchange comes last, so a try that is too early does not use up the single send.
    if (!playerIsReady || !view || std::exchange(commandIsSend, true)) return;
    DefaultRunner().SendCommand(CommandPlayerIsReady{view->Player()});
}

void PlayerViewProvider::SetPlayer(romp::PlayerView* view) {
    // Drops the relays of the previous view first, and playerView is set before any event is
    // raised, so listeners already find the new one.
    relays.clear();
    playerView = view;
    if (view) {
        relays.push_back(view->OnDeath.Subscribe(this, &PlayerViewProvider::InvokeDeath));
        relays.push_back(view->OnFinish.Subscribe(this, &PlayerViewProvider::InvokeFinish));
        relays.push_back(view->OnJump.Subscribe(this, &PlayerViewProvider::InvokeJump));
        if (!std::exchange(playerIsInstantiated, true)) OnPlayerInstantiated.Raise();
    }
    playerIsReadyCommandSender.TrySendCommand(view);
    OnPlayerViewChanged.Raise(view);
}

void PlayerViewProvider::InvokePlayerIsReady() {
    playerIsReadyCommandSender.PlayerIsReady();
    playerIsReadyCommandSender.TrySendCommand(PlayerView());
}

void PlayerViewProvider::OnCreate() {
    if (auto* intro = Scenes().Find<CameraTimelineController>()) {
        Listen(intro->OnAnimationEnded, &PlayerViewProvider::InvokePlayerIsReady);
        Listen(intro->OnAnimationStopped, &PlayerViewProvider::InvokePlayerIsReady);
    }
}

}  // namespace romp

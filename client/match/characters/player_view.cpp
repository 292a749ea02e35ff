/*
 * Turns a simulated player entity into a character on screen. Introduce takes the slot from the
 * verified frame, asks the runner whether that slot is local, and sets the name and team. For the
 * local player it goes on to BecomeLocalPlayer, which ties the view to the camera, the jump event
 * and the PlayerViewProvider.
 */
#include "client/match/characters/player_view.h"

#include "client/match/camera/camera_rotation.h"
#include "client/match/characters/player_view_provider.h"
#include "platform/engine/render/camera/follow_camera.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/views/fixed_conversions.h"
#include "platform/views/sim_events.h"
#include "simulation/model/character_components.h"
#include "simulation/model/events.h"

namespace romp {

void PlayerView::GetTeam() {
    const SimFrame* frame = DefaultRunner().Predicted();
    if (const auto* marker = frame ? frame->TryGet<TeamMarker>(Entity()) : nullptr) Team = marker->Team;
}

void PlayerView::Introduce() {
    const SimFrame& verified = *DefaultRunner().Verified();
    if (const auto* link = verified.TryGet<PlayerLink>(Entity())) player = link->Player;
    isLocalPlayer = DefaultRunner().IsLocal(player);
    nickNameView->SetNickName(GetNickName(verified));
    nickNameView->SetState(!isLocalPlayer);
    GetTeam();
    if (isLocalPlayer) BecomeLocalPlayer();
}

void PlayerView::BecomeLocalPlayer() {
    if (SceneObject* camera = Scenes().FindTagged("CameraFollow")) {
        if (auto* rig = camera->Find<FollowCamera>()) rig->Target = cameraTarget;
    }
    // Found for the local player alone, so the null test in OnCharacterRespawn keeps other
    // characters' respawns from turning the camera.
    cameraRotation = Object().Find<CameraRotation>();
    if (cameraRotation) cameraRotation->SetYRotation(ToEuler(GetTransform().Rotation()).y);
    ListenToEvent<EventPlayerJump>(*this, [this](const EventPlayerJump&) { Jump(); });
    // SetPlayer may send the ready command at once with Player(), so the slot must be known by
    // now.
    if (auto* provider = Scenes().Find<PlayerViewProvider>()) provider->SetPlayer(this);
}

void PlayerView::OnCharacterRespawn() {
    const SimFrame* frame = DefaultRunner().Verified();
    const auto* respawn = frame ? frame->TryGet<RespawnPosition>(Entity()) : nullptr;
    if (cameraRotation && respawn) cameraRotation->SetYRotation(ToEuler(ToFloat(respawn->rotation)).y);
    CharacterView::OnCharacterRespawn();
}

}  // namespace romp

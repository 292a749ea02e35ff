#pragma once

#include "client/match/characters/character_view.h"
#include "platform/sim/frame/player_slot.h"
#include "simulation/model/team.h"

namespace romp {

class CameraRotation;

/// A player's character. The local player's takes the camera, and makes itself known to the PlayerViewProvider.
class PlayerView final : public CharacterView {
public:
    romp::Team Team = romp::Team::None;
    /// Only the local player's raises it.
    ObserverList<> OnJump;

    ROMP_DERIVED_FIELDS(CharacterView, cameraTarget)

    /// None when a bot had taken the character over before the view started.
    PlayerSlot Player() const { return player; }
    bool IsLocalPlayer() const { return isLocalPlayer; }

    void Jump() const { OnJump.Raise(); }
    /// Reads `Team` again from the predicted frame.
    void GetTeam();

private:
    void Introduce() override;
    void OnCharacterRespawn() override;
    void BecomeLocalPlayer();

    Ref<Transform> cameraTarget;
    Ref<CameraRotation> cameraRotation;  ///< The local player's only.
    PlayerSlot player;
    bool isLocalPlayer = false;
};

}  // namespace romp

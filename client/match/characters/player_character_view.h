#pragma once

#include "platform/engine/scene/object_template.h"
#include "platform/sim/frame/player_slot.h"
#include "platform/views/sim_entity_view.h"

namespace romp {

class PlayerAnimationView;

/// Builds a character's model and dresses it: a player's in that player's skin, a bot's at random.
class PlayerCharacterView final : public Component {
public:
    ROMP_FIELDS(useTeamMaterial, useTeamCircle, teamCircle, characterModel, animationView)

    /// None before the view has started.
    SceneObject* CharacterModel() const { return playerGO.Get(); }
    /// Dresses the model anew if the character is that player's.
    void UpdateCharacterView(PlayerSlot player) const;

private:
    void Start() override;

    bool useTeamMaterial = false;
    bool useTeamCircle = false;
    Asset<ObjectTemplate> teamCircle;  ///< With a TeamView.
    Asset<ObjectTemplate> characterModel;
    Ref<PlayerAnimationView> animationView;

    Ref<SimEntityView> view;
    Ref<SceneObject> playerGO;
};

}  // namespace romp

#pragma once

#include "platform/sim/frame/entity_handle.h"
#include "simulation/model/team.h"

namespace romp {

class SceneObject;

struct PlayerCharacterGenerator {
    /// Dresses a model as the character's player: online in the skin of the verified frame, offline in the saved one.
    /// A bot, or a player without a skin, gets a random look. A model without an AvatarSkinApplier stays as it is.
    static void ApplySkin(EntityHandle character, Team team, const SceneObject& model);
};

}  // namespace romp

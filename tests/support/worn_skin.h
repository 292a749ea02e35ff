#pragma once

#include "platform/engine/render/animation/figure.h"

namespace romp {

/// The mesh that a character shows in a slot, such as "skins/Hat_Cap_001" in "Hat"; empty for none.
inline std::string SkinOf(SceneObject& character, std::string_view slot) {
    return Ref(character.FindChild(slot))->Find<SkinnedModel>()->Mesh.Name();
}

}  // namespace romp

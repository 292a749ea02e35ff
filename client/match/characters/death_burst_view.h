#pragma once

#include "platform/engine/scene/object_template.h"

namespace romp {

/// Shows an effect where a character dies, so that a hit by a sweeper or a lava ball reads as a hit and the character
/// does not just vanish. Scenes call it "DeathBurst".
class DeathBurstView final : public Component {
public:
    ROMP_FIELDS(particles)

private:
    void Start() override;

    Asset<ObjectTemplate> particles;
};

}  // namespace romp

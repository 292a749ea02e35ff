#pragma once

#include "platform/engine/scene/object_template.h"
#include "simulation/model/events.h"

namespace romp {

/// Plays an effect wherever any character's respawn position moves to.
class RespawnPositionParticleSpawner final : public Component {
public:
    ROMP_FIELDS(particle)

private:
    void Start() override;
    void SpawnParticle(const EventRespawnPositionChanged& event);

    Asset<ObjectTemplate> particle;
};

}  // namespace romp

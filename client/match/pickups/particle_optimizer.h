#pragma once

#include "platform/engine/render/effects/particle_system.h"

namespace romp {

/// Runs a particle effect only while the camera is near.
class ParticleOptimizer final : public Component {
public:
    void CheckDistance();

    ROMP_FIELDS(lightningSystem, checkInterval, maxDistance)

private:
    void Start() override;

    Ref<ParticleSystem> lightningSystem;
    float checkInterval = 1;  ///< Seconds.
    float maxDistance = 50;
};

}  // namespace romp

#pragma once

#include "platform/engine/render/effects/particle_system.h"
#include "platform/engine/render/effects/trail.h"

namespace romp {

/// The effects of one character model.
class AnimationProvider final : public Component {
public:
    /// Raised with the transform of the model that stepped.
    static inline PerEngine<ObserverList<Transform&>> OnFootstep;

    ParticleSystem& SmokeParticles() const { return *smoke; }
    ParticleSystem& JumpLines() const { return *jumpLines; }
    Trail& SprintTrail() const { return *trail; }

    void PlayJumpAnimation() const {
        SmokeParticles().Play();
        JumpLines().Play();
    }
    void InvokeFootstep() const { OnFootstep().Raise(GetTransform()); }

    ROMP_FIELDS(smoke, jumpLines, trail)

private:
    Ref<ParticleSystem> smoke;
    Ref<ParticleSystem> jumpLines;
    Ref<Trail> trail;
};

}  // namespace romp

#pragma once

#include "platform/engine/render/effects/particle_effect.h"
#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/component.h"

namespace romp {

/// Lets out the particles of an effect at its object. Those already out fly on when it is stopped, hidden or destroyed.
class ParticleSystem final : public Component {
public:
    Asset<ParticleEffect> Effect;
    bool PlayOnStart = false;
    bool DestroyWhenDone = false;  ///< Its object, once it has stopped playing: for templates of one burst.

    ROMP_FIELDS(Effect, PlayOnStart, DestroyWhenDone)

    /// Lets out the bursts at once, and starts the steady sprays.
    void Play();
    void Stop() { playing = false; }
    /// An effect of bursts alone plays until its last particle is gone.
    bool IsPlaying() const { return playing; }

    void Validate(const Json& json) const;

private:
    void Start() override;
    void Update() override;

    bool playing = false;
    double time = 0;
};

}  // namespace romp

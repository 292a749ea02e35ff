#pragma once

#include <vector>

#include "platform/engine/render/effects/particle_effect.h"
#include "platform/engine/scene/random_source.h"
#include "platform/engine/scene/scene_object.h"

namespace romp {

class PassBuilder;

/// Every particle in flight. They move in world space and outlive whatever let them out.
class ParticlePool {
public:
    /// Beyond this, new particles are dropped.
    static constexpr std::size_t Capacity = 2048;

    /// The source gives them their place, direction, scale and layer.
    void Emit(const ParticleSpray& spray, int count, const SceneObject& source);
    void Advance(float seconds);
    void Submit(PassBuilder& pass) const;
    void Clear() { particles.clear(); }

private:
    struct Particle {
        ParticleStyle Style;
        Layer OnLayer;
        Color Tint;
        Vector3 Position, Velocity;
        float Size, Angle, Spin, Lifetime;
        float Age = 0;
    };

    float Within(Vector2 range) { return random.Between(range.x, range.y); }

    std::vector<Particle> particles;
    RandomSource random{1};  ///< Its own, so that what is on show never changes what the game draws.
};

}  // namespace romp

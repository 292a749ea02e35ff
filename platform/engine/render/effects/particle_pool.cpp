/*
 * Keeps particles in one vector from birth to expiry. Emit rolls their random values and converts
 * them to world space, so they need nothing from the source afterwards; Advance moves and ages
 * them, and Submit turns those that a pass can see into sprites without changing them.
 */
#include "platform/engine/render/effects/particle_pool.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/render/pass_builder.h"

namespace romp {

void ParticlePool::Emit(const ParticleSpray& spray, int count, const SceneObject& source) {
    const Transform& transform = source.GetTransform();
    for (; count > 0 && particles.size() < Capacity; --count) {
        // Read from right to left: forward is tilted by the spread, rolled by a random angle so
        // that the tilts form a cone, turned to the spray's direction, then turned with the
        // source.
        const Quaternion aim = transform.Rotation() * Facing(spray.Direction) *
                               AroundAxis(WorldForward, Within({0, 360})) * AroundAxis(WorldUp, Within(spray.Spread));
        const Vector3 place{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})};
        const float scale = transform.Scale().y;
        particles.push_back({.Style = spray,
                             .OnLayer = source.Layer,
                             .Tint = spray.Colors[random.Integer(0, static_cast<int>(spray.Colors.size()))],
                             .Position = transform.ToWorld(place * spray.Area),
                             .Velocity = aim * WorldForward * Within(spray.Speed) * scale,
                             .Size = Within(spray.Size) * scale,
                             .Angle = spray.Spin == 0 ? 0 : Within({0, 360}),
                             .Spin = Within({-spray.Spin, spray.Spin}),
                             .Lifetime = Within(spray.Lifetime)});
    }
}

void ParticlePool::Advance(float seconds) {
    for (Particle& particle : particles) {
        particle.Age += seconds;
        particle.Velocity.y -= particle.Style.Gravity * seconds;
        // Dividing keeps a long frame from reversing the motion: with Drag 4 over 0.5 seconds the
        // speed falls to a third, where multiplying by 1 - 2 would flip it.
        particle.Velocity /= 1 + particle.Style.Drag * seconds;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    // Submit relies on this: the age of what remains is below its lifetime, so progress stays
    // under 1.
    std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticlePool::Submit(PassBuilder& pass) const {
    for (const Particle& particle : particles) {
        const float progress = particle.Age / particle.Lifetime;
        const float radius = particle.Size / 2 * std::lerp(1.f, particle.Style.Growth, progress);
        if (!pass.Shows(particle.OnLayer) || !pass.Sees(particle.Position, radius)) continue;

        // The direction of the stamp's top, in parts along right and up. At 90 degrees it is (1,
        // 0), so the top points right.
        Vector2 top{std::sin(glm::radians(particle.Angle)), std::cos(glm::radians(particle.Angle))};
        if (particle.Style.Facing == ParticleFacing::Motion) {
            top = DirectionOf({glm::dot(particle.Velocity, pass.Right()), glm::dot(particle.Velocity, pass.Up()), 0});
        }
        const bool flat = particle.Style.Facing == ParticleFacing::Ground;
        const Vector3 right = (flat ? WorldRight : pass.Right()) * radius;
        const Vector3 up = (flat ? WorldForward : pass.Up()) * radius;
        // Fades in over the first twelfth of its life and out from 0.6 onwards; at 0.8 the opacity
        // is 0.5.
        const float opacity = std::min({progress * 12, 1.f, (1 - progress) * 2.5f});
        pass.AddSprite({particle.Position, right * top.y - up * top.x, right * top.x + up * top.y},
                       particle.Style.Stamp,
                       PackTint(particle.Tint.WithAlpha(particle.Tint.A * opacity), particle.Style.Glow));
    }
}

}  // namespace romp

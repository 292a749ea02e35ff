#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/fields.h"
#include "platform/engine/render/color.h"
#include "platform/engine/render/stamp.h"

namespace romp {

enum class ParticleFacing { Camera, Motion, Ground };
ROMP_ENUM(ParticleFacing, Camera, Motion, Ground)

/// How a particle moves and changes once it is out.
struct ParticleStyle {
    romp::Stamp Stamp = romp::Stamp::Puff;
    ParticleFacing Facing = ParticleFacing::Camera;
    float Gravity = 0;  ///< Downwards, in units a second each second.
    float Drag = 0;     ///< The rate, each second, at which it loses its speed.
    float Growth = 1;   ///< Its last size over its first.
    float Glow = 0;     ///< 1 only adds light.

    ROMP_FIELDS(Stamp, Facing, Gravity, Drag, Growth, Glow)
};

/// One kind of particle in an effect. Pairs of numbers are the least and the most.
struct ParticleSpray : ParticleStyle {
    int Burst = 0;   ///< When the effect is played.
    float Rate = 0;  ///< Each second from then on, until it is stopped.
    Vector3 Area{0};
    Vector3 Direction = WorldUp;
    Vector2 Spread{0, 180};  ///< Degrees away from Direction.
    Vector2 Speed{0, 0};
    Vector2 Lifetime{1, 1};
    Vector2 Size{0.3f, 0.3f};
    float Spin = 0;  ///< The most, in degrees a second either way.
    std::vector<Color> Colors{Color{}};

    ROMP_DERIVED_FIELDS(ParticleStyle, Burst, Rate, Area, Direction, Spread, Speed, Lifetime, Size, Spin, Colors)

    void Validate(const Json& json) const;
};

/// A file of assets/particles/.
struct ParticleEffect {
    static constexpr std::string_view AssetFolder = "particles";

    std::vector<ParticleSpray> Sprays;

    ROMP_FIELDS(Sprays)
};

}  // namespace romp

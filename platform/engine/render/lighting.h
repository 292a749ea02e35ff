#pragma once

#include "platform/base/fields.h"
#include "platform/engine/render/color.h"
#include "platform/engine/scene/geometry.h"

namespace romp {

/// The sky and the light that comes from it. The defaults are a bright day.
struct Lighting {
    Color Zenith = Color::Hex(0x4FB6FF);
    Color Horizon = Color::Hex(0xDDF4FF);  ///< Also the colour of the fog.
    Color Nadir = Color::Hex(0x8FD0FF);

    Vector3 ToSun{-0.45f, 0.8f, -0.4f};
    Color Sunlight = Color::Hex(0x4C4226);     ///< Added to the other two, where the sun reaches.
    Color SkyLight = Color::Hex(0xB6C0E2);     ///< On what faces up.
    Color GroundLight = Color::Hex(0xC4B4CE);  ///< On what faces down.
    Color RimLight = Color::Hex(0xCFEFFF);

    float FogStart = 35;
    float FogEnd = 190;

    ROMP_FIELDS(Zenith, Horizon, Nadir, ToSun, Sunlight, SkyLight, GroundLight, RimLight, FogStart, FogEnd)
};

}  // namespace romp

#pragma once

#include <optional>
#include <string_view>

#include "platform/base/enums.h"
#include "platform/base/fields.h"
#include "platform/engine/render/color.h"
#include "platform/engine/scene/geometry.h"

namespace romp {

enum class SurfacePattern { None, Stripes, Checks, Lava };
ROMP_ENUM(SurfacePattern, None, Stripes, Checks, Lava)

/// How a mesh is shaded. Its colours apply to the mesh's paintable parts; the other parts keep their own.
struct Material {
    static constexpr std::string_view AssetFolder = "materials";

    std::optional<Color> Paint;  ///< None leaves the mesh's colours. An alpha below 1 makes it all transparent.
    Color Sides{1, 1, 1, 0};     ///< Laid over whatever does not face up.
    SurfacePattern Pattern = SurfacePattern::None;
    Color PatternColor{1, 1, 1, 0.2f};
    float PatternSize = 1;           ///< The width of one stripe or check. Patterns move with their object.
    Vector3 StripesAcross{1, 0, 1};  ///< The direction in which stripes alternate.
    float Glow = 0;                  ///< 1 ignores the light altogether.
    bool Shiny = false;              ///< Highlights and a rim light. They cost, so they are for small things.
    float Fog = 1;                   ///< How much of the distance fog it takes.
    bool CastsShadow = true;

    ROMP_FIELDS(Paint, Sides, Pattern, PatternColor, PatternSize, StripesAcross, Glow, Shiny, Fog, CastsShadow)

    void Validate(const Json& json) const;
};

}  // namespace romp

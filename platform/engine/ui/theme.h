#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/fields.h"
#include "platform/engine/render/color.h"
#include "platform/engine/scene/geometry.h"

namespace romp {

/// What all screens share: assets/settings/theme.json. Shapes and sizes are in assets/templates/ui/.
struct Theme {
    /// Canvases are scaled so that at least this many units show each way.
    Vector2 ReferenceSize{1280, 720};
    std::map<std::string, Color, std::less<>> Colors;

    ROMP_FIELDS(ReferenceSize, Colors)

    static const Theme& Current();
};

/// A colour that an asset may write as one of the theme's ("Primary"), with an alpha ("Ink/60", in percent), or
/// as any other Color.
struct ThemeColor : Color {
    ThemeColor(Color color = {}) : Color(color) {}

    /// Throws a `JsonError` for a name that the theme lacks.
    static ThemeColor Named(std::string_view name);
};

void FromJson(const Json& json, ThemeColor& color);

}  // namespace romp

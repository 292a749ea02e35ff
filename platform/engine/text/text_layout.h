#pragma once

#include <limits>

#include "platform/base/enums.h"
#include "platform/engine/text/glyph_atlas.h"
#include "platform/engine/text/rich_text.h"

namespace romp {

enum class TextAlignment { Left, Center, Right };
ROMP_ENUM(TextAlignment, Left, Center, Right)

/// How much of a line's spare width lies to its left.
inline float ShareBefore(TextAlignment alignment) { return static_cast<float>(alignment) / 2; }

struct PlacedGlyph {
    Rect Quad;
    Rect Texels;  ///< See Glyph.
    float Scale = 1;
    std::optional<Color> Tint;
};

struct PlacedIcon {
    Rect Quad;
    std::string Icon;
};

/// A laid-out text, in ems of its basic size, centred on the origin with Y up.
struct TextBlock {
    Vector2 Size{0};
    std::vector<PlacedGlyph> Glyphs;
    std::vector<PlacedIcon> Icons;
};

/// Sets `text` in lines that end at each "\n" and, between words, wherever they would exceed `wrapWidth`
/// ems. A word that is wider than that by itself is left whole.
TextBlock LayOutText(GlyphAtlas& atlas, std::span<const StyledCharacter> text,
                     TextAlignment alignment = TextAlignment::Center,
                     float wrapWidth = std::numeric_limits<float>::infinity());

}  // namespace romp

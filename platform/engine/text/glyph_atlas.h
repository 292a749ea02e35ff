#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/engine/scene/rect.h"
#include "platform/engine/text/font_set.h"

namespace romp {

/// A character's place on the line and in the atlas.
struct Glyph {
    float Advance = 0;  ///< Ems.
    Rect Quad;          ///< Ems from the pen on the baseline, with room for an outline. Empty for a blank.
    Rect Texels;        ///< What the quad shows; divide by the atlas's size to sample it.
};

/// The characters met so far, as distance fields in one single-channel picture, so that text is sharp and
/// can be outlined at any size. A texel's value v (0 to 1) lies (v - 0.5) * DistanceRange ems inside the ink.
class GlyphAtlas {
public:
    static constexpr int Width = 1024;
    static constexpr int TexelsPerEm = 48;
    static constexpr int Margin = 9;  ///< Texels around the ink; the reach of the field.
    static constexpr float DistanceRange = 2.0f * Margin / TexelsPerEm;

    explicit GlyphAtlas(std::span<const std::string> fontFiles);

    /// A character that no font has, or that finds the atlas full, is shown as a question mark.
    const Glyph& Find(char32_t code);

    /// Ems to add between the two.
    float Kerning(char32_t previous, char32_t code) const;

    /// Grows as characters are added; they keep their texels.
    int Height() const { return height; }

    /// Changes whenever Pixels does.
    std::size_t Version() const { return glyphs.size(); }

    /// Row 0 first. The fields are computed here, so that an app with no window never pays for them.
    std::span<const std::uint8_t> Pixels();

private:
    const Glyph* Add(char32_t code);
    void Bake(char32_t code);

    FontSet fonts;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::vector<char32_t> unbaked;
    std::vector<std::uint8_t> pixels;
    int height = 256;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

/// The current engine's atlas, of the fonts that assets/settings/text.json names.
GlyphAtlas& SharedGlyphs();

}  // namespace romp

/*
 * Breaks styled characters into lines, then places their glyphs and icons around the origin. The
 * first pass takes lines off the front of the text and adds up the block's size. Placing has to
 * wait for that, since alignment needs the widest line and centring needs the full height.
 */
#include "platform/engine/text/text_layout.h"

#include <algorithm>

namespace romp {
namespace {

// In ems.
constexpr float LineHeight = 1.12f;
constexpr float Descent = 0.25f;    // Of the baseline above a line's bottom; centres the capitals.
constexpr float Tracking = 0.025f;  // Keeps outlined letters apart.
constexpr float IconSide = 1.1f;

using Characters = std::span<const StyledCharacter>;

// Text is a view into the caller's characters, so a line must not outlive them.
struct Line {
    Characters Text;
    float Width = 0;
    float Scale = 0;  ///< Of its largest character.
};

/// From the pen at character `index` to the pen at the next.
float AdvanceAt(GlyphAtlas& atlas, Characters text, std::size_t index) {
    const StyledCharacter& character = text[index];
    if (!character.Icon.empty()) return IconSide * character.Scale;
    const float kerning = index + 1 < text.size() ? atlas.Kerning(character.Code, text[index + 1].Code) : 0;
    return (atlas.Find(character.Code).Advance + kerning + Tracking) * character.Scale;
}

/// Takes the first line off `rest`, and the space or line break that ends it.
Line TakeLine(GlyphAtlas& atlas, Characters& rest, float wrapWidth) {
    Line line, atLastSpace;
    for (std::size_t end = 0; end < rest.size() && rest[end].Code != U'\n'; ++end) {
        // Saved before the space is added, so the space counts in neither the text nor the width.
        // If "ab cd" grows too wide at the "d", the line falls back to "ab" and "cd" starts the
        // next.
        if (rest[end].Code == U' ') atLastSpace = line;
        line = {rest.first(end + 1), line.Width + AdvanceAt(atlas, rest, end), std::max(line.Scale, rest[end].Scale)};
        if (line.Width > wrapWidth && !atLastSpace.Text.empty()) {
            line = atLastSpace;
            break;
        }
    }
    // A line break on its own has no other character to give the line a height, so its own scale
    // does. The caller makes sure that `rest` is not empty.
    if (line.Text.empty()) line.Scale = rest.front().Scale;
    // At least one character goes each time, which ends the caller's loop. A break at the very end
    // adds no empty line.
    rest = rest.subspan(std::min(line.Text.size() + 1, rest.size()));
    return line;
}

void PlaceLine(GlyphAtlas& atlas, Characters text, Vector2 pen, TextBlock& block) {
    for (std::size_t index = 0; index < text.size(); ++index) {
        const StyledCharacter& character = text[index];
        const float scale = character.Scale;
        if (!character.Icon.empty()) {
            // At scale 1 the icon reaches from 0.25 below the baseline to 0.85 above it, which
            // fits the line's height of 1.12.
            const Vector2 corner = pen - Vector2{0, Descent * scale};
            block.Icons.push_back({{corner, corner + IconSide * scale}, character.Icon});
        } else if (const Glyph& glyph = atlas.Find(character.Code); !glyph.Quad.IsEmpty()) {
            // Half of the tracking goes before the glyph and half after, so the letters stay
            // centred in their advance.
            const Vector2 origin = pen + Vector2{Tracking / 2 * scale, 0};
            block.Glyphs.push_back({{origin + glyph.Quad.Min * scale, origin + glyph.Quad.Max * scale},
                                    glyph.Texels,
                                    scale,
                                    character.Tint});
        }
        pen.x += AdvanceAt(atlas, text, index);
    }
}

}  // namespace

TextBlock LayOutText(GlyphAtlas& atlas, Characters text, TextAlignment alignment, float wrapWidth) {
    TextBlock block;
    std::vector<Line> lines;
    while (!text.empty()) {
        const Line& line = lines.emplace_back(TakeLine(atlas, text, wrapWidth));
        block.Size = {std::max(block.Size.x, line.Width), block.Size.y + line.Scale * LineHeight};
    }

    float bottom = block.Size.y / 2;
    for (const Line& line : lines) {
        // Y points up, so the lines go down from the top edge, each by its own height.
        bottom -= line.Scale * LineHeight;
        // In a block 10 wide, a centred line of 6 gets an indent of 2, and its pen starts at -3.
        const float indent = (block.Size.x - line.Width) * ShareBefore(alignment);
        PlaceLine(atlas, line.Text, {indent - block.Size.x / 2, bottom + Descent * line.Scale}, block);
    }
    return block;
}

}  // namespace romp

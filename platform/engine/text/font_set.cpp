/*
 * Opens font files with SDL_ttf and answers for single characters: presence, metrics, kerning and
 * ink. The methods pick the font through FontOf, so a character is measured and drawn with the
 * same one.
 */
#include "platform/engine/text/font_set.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace romp {
namespace {

/// Each open font holds one count of the library's initialisation.
void Close(TTF_Font* font) {
    // The font must go first, because the last TTF_Quit shuts the library down.
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace

FontSet::FontSet(std::span<const std::string> files, int pixelsPerEm) {
    for (const std::string& file : files) {
        // TTF_Init counts its calls; Close gives this one back, or the branch below when the file
        // does not open.
        if (TTF_Init() != 0) throw std::runtime_error(fmt::format("Cannot draw text: {}", TTF_GetError()));
        if (TTF_Font* font = TTF_OpenFont(file.c_str(), pixelsPerEm)) {
            TTF_SetFontHinting(font, TTF_HINTING_NONE);
            fonts.emplace_back(font, Close);
        } else {
            TTF_Quit();
        }
    }
    // FontOf falls back on the first font without a check, so there must be one.
    if (fonts.empty()) throw std::runtime_error(fmt::format("Cannot open any font of {}", fmt::join(files, ", ")));
}

bool FontSet::Has(char32_t code) const { return TTF_GlyphIsProvided32(FontOf(code), code) != 0; }

CharacterMetrics FontSet::Measure(char32_t code) const {
    CharacterMetrics metrics;
    TTF_GlyphMetrics32(FontOf(code), code, &metrics.Left, &metrics.Right, &metrics.Bottom, &metrics.Top,
                       &metrics.Advance);
    return metrics;
}

int FontSet::Kerning(char32_t previous, char32_t code) const {
    TTF_Font* font = FontOf(code);
    return font == FontOf(previous) ? TTF_GetFontKerningSizeGlyphs32(font, previous, code) : 0;
}

InkCoverage FontSet::Rasterise(char32_t code) const {
    TTF_Font* font = FontOf(code);
    // White on black gives one byte per pixel, from 0 for background to 255 for full ink, which
    // serves as coverage unchanged.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface};
    if (!surface) return {};

    // The surface is one line of text, grown to the left and upwards where the ink sticks out.
    const CharacterMetrics metrics = Measure(code);
    // With a metrics.Left of -2 the first column lies 2 pixels left of the pen; with 3 it lies at
    // the pen, and the surface itself holds the gap.
    InkCoverage ink{std::min(metrics.Left, 0), std::max(metrics.Top, TTF_FontAscent(font)), surface->w, surface->h, {}};
    for (int y = 0; y < surface->h; ++y) {
        // Rows lie pitch bytes apart, which can be more than the width; copying them singly drops
        // the padding.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        ink.Pixels.insert(ink.Pixels.end(), row, row + surface->w);
    }
    return ink;
}

TTF_Font* FontSet::FontOf(char32_t code) const {
    const auto found =
        std::ranges::find_if(fonts, [&](const auto& font) { return TTF_GlyphIsProvided32(font.get(), code); });
    return (found == fonts.end() ? fonts.front() : *found).get();
}

}  // namespace romp

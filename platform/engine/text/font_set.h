#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace romp {

/// Where a character's ink lies, in pixels from the pen on the baseline, Y up.
struct CharacterMetrics {
    int Left = 0, Right = 0, Bottom = 0, Top = 0;
    int Advance = 0;
};

/// How much of each pixel a character's ink covers, top row first.
struct InkCoverage {
    int Left = 0, Top = 0;  ///< Of the first pixel, from the pen.
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Pixels;
};

/// Font files at one size. A character comes from the first font that has it.
class FontSet {
public:
    /// Skips the files that cannot be opened; throws when that is all of them.
    FontSet(std::span<const std::string> files, int pixelsPerEm);

    bool Has(char32_t code) const;
    CharacterMetrics Measure(char32_t code) const;
    int Kerning(char32_t previous, char32_t code) const;
    InkCoverage Rasterise(char32_t code) const;

private:
    _TTF_Font* FontOf(char32_t code) const;

    std::vector<std::shared_ptr<_TTF_Font>> fonts;
};

}  // namespace romp

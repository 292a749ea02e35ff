/*
 * Packs characters into shelves of one picture and fills their cells with distance fields. Find
 * measures a new character and reserves its cell through Add, which queues it; Pixels later bakes
 * the queue. Bake traces the outline in the larger font pixels and measures distances in texels.
 */
#include "platform/engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/scene/per_engine.h"
#include "platform/engine/text/text_settings.h"

namespace romp {
namespace {

constexpr int Oversampling = 3;  // Font pixels per texel.
constexpr float PixelsPerEm = GlyphAtlas::TexelsPerEm * Oversampling;
constexpr int TallestAtlas = 4096;
constexpr char32_t Replacement = U'?';

/// 0 to 1, of the pixel whose bottom left corner is (x, y) from the pen.
float CoverageAt(const InkCoverage& ink, int x, int y) {
    // Rows count downwards and y upwards: with a Top of 10, the pixel at y = 9 is in row 0.
    const int column = x - ink.Left, row = ink.Top - 1 - y;
    if (column < 0 || column >= ink.Width || row < 0 || row >= ink.Height) return 0;
    return ink.Pixels[row * ink.Width + column] / 255.0f;
}

/// The places, in pixels from the pen, where the coverage passes one half between two neighbouring pixels.
std::vector<Vector2> TraceOutline(const InkCoverage& ink) {
    std::vector<Vector2> points;
    // Starts one pixel outside the ink, where coverage is 0, so that ink touching the bitmap's
    // edge still gets an outline there.
    for (int y = ink.Top - ink.Height - 1; y < ink.Top; ++y) {
        for (int x = ink.Left - 1; x < ink.Left + ink.Width; ++x) {
            const float here = CoverageAt(ink, x, y);
            for (const glm::ivec2 step : {glm::ivec2{1, 0}, glm::ivec2{0, 1}}) {
                const float next = CoverageAt(ink, x + step.x, y + step.y);
                if ((here < 0.5f) == (next < 0.5f)) continue;
                // Adding 0.5 goes from the pixel's corner to its centre. From coverage 0 to 0.8
                // the crossing lies 0.5 / 0.8 = 0.625 of the way. The divisor is not 0, as the two
                // lie on different sides of one half.
                points.push_back(Vector2{x, y} + 0.5f + Vector2{step} * ((0.5f - here) / (next - here)));
            }
        }
    }
    return points;
}

// Integer division would round towards zero: pixel -4 belongs to texel -2, not -1.
int TexelBelow(int pixel) { return static_cast<int>(std::floor(static_cast<float>(pixel) / Oversampling)); }

}  // namespace

GlyphAtlas::GlyphAtlas(std::span<const std::string> fontFiles) : fonts(fontFiles, TexelsPerEm * Oversampling) {
    // Find falls back on this glyph with at(), so it must exist before the first lookup.
    Add(Replacement);
}

const Glyph& GlyphAtlas::Find(char32_t code) {
    // References handed out stay good as characters are added, since unordered_map does not move
    // its elements.
    if (const auto found = glyphs.find(code); found != glyphs.end()) return found->second;
    const Glyph* added = fonts.Has(code) ? Add(code) : nullptr;
    return added ? *added : glyphs.at(Replacement);
}

float GlyphAtlas::Kerning(char32_t previous, char32_t code) const {
    return static_cast<float>(fonts.Kerning(previous, code)) / PixelsPerEm;
}

std::span<const std::uint8_t> GlyphAtlas::Pixels() {
    // The width is fixed and rows are added at the end, so baked fields stay in place. Growing may
    // move the buffer, which ends earlier views of it.
    pixels.resize(static_cast<std::size_t>(height) * Width);
    for (const char32_t code : unbaked) Bake(code);
    unbaked.clear();
    return pixels;
}

const Glyph* GlyphAtlas::Add(char32_t code) {
    const CharacterMetrics metrics = fonts.Measure(code);
    Glyph glyph{static_cast<float>(metrics.Advance) / PixelsPerEm, {}, {}};
    // A blank such as a space keeps its advance but takes no room and is not queued.
    if (metrics.Right > metrics.Left && metrics.Top > metrics.Bottom) {
        // With Left 4 and Right 50 the ink touches texels 1 to 16, and the cell runs from -8 to
        // 26: 34 texels wide.
        const glm::ivec2 low{TexelBelow(metrics.Left) - Margin, TexelBelow(metrics.Bottom) - Margin};
        const glm::ivec2 high{TexelBelow(metrics.Right) + 1 + Margin, TexelBelow(metrics.Top) + 1 + Margin};
        const glm::ivec2 size = high - low;
        if (shelfX + size.x > Width) {
            shelfY += shelfHeight;
            shelfX = shelfHeight = 0;
        }
        // Tested before the height doubles. Doubling from 256 lands on 4096 exactly, so the
        // picture does not outgrow the limit.
        if (shelfY + size.y > TallestAtlas) return nullptr;
        while (shelfY + size.y > height) height *= 2;

        const Vector2 corner{shelfX, shelfY};
        glyph.Quad = {Vector2{low} / float{TexelsPerEm}, Vector2{high} / float{TexelsPerEm}};
        glyph.Texels = {corner, corner + Vector2{size}};
        shelfX += size.x;
        shelfHeight = std::max(shelfHeight, size.y);
        unbaked.push_back(code);
    }
    return &(glyphs[code] = glyph);
}

void GlyphAtlas::Bake(char32_t code) {
    const Glyph& glyph = glyphs.at(code);
    const InkCoverage ink = fonts.Rasterise(code);
    const glm::ivec2 corner{glyph.Texels.Min}, size{glyph.Texels.Size()};
    // The quad is stored in ems, so rounding is needed to get the whole texels back; cutting off
    // could turn -8 into -7.
    const glm::ivec2 low{std::lround(glyph.Quad.Min.x * TexelsPerEm), std::lround(glyph.Quad.Min.y * TexelsPerEm)};

    // Each point of the outline tells the texels within reach how near it is.
    std::vector<float> squaredDistances(static_cast<std::size_t>(size.x * size.y), Margin * Margin);
    for (const Vector2 pixel : TraceOutline(ink)) {
        // In cell coordinates whole numbers are texel centres. With low at -8, pixel 4.5 becomes
        // 1.5 + 8 - 0.5 = 9.
        const Vector2 point = pixel / float{Oversampling} - Vector2{low} - 0.5f;
        // For a point at 20.4 this spans texels 12 to 29; those beyond are more than Margin away
        // and could not lower the starting value.
        const glm::ivec2 first = glm::max(glm::ivec2{point} - Margin + 1, 0),
                         last = glm::min(glm::ivec2{point} + Margin, size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vector2 offset = Vector2{x, y} - point;
                float& nearest = squaredDistances[y * size.x + x];
                nearest = std::min(nearest, glm::dot(offset, offset));
            }
        }
    }

    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Texel 5 covers pixels 15 to 17, and its centre is 16.
            const glm::ivec2 centre = (low + glm::ivec2{x, y}) * Oversampling + Oversampling / 2;
            const float side = CoverageAt(ink, centre.x, centre.y) < 0.5f ? -1 : 1;
            // On the outline this gives 0.5, and 3 texels inside it 0.5 + 3 / 18, stored as 170.
            // Texels that no point reached keep the distance Margin and become 0 or 1.
            const float value = 0.5f + side * std::sqrt(squaredDistances[y * size.x + x]) / (2 * Margin);
            pixels[(corner.y + y) * Width + corner.x + x] = static_cast<std::uint8_t>(std::lround(value * 255));
        }
    }
}

GlyphAtlas& SharedGlyphs() {
    static const PerEngine<std::optional<GlyphAtlas>> Atlas;
    return Atlas() ? *Atlas() : Atlas().emplace(TextSettings::Current().Fonts);
}

}  // namespace romp

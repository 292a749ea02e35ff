/*
 * Turns shapes into rows of vertices joined by quads, and letters into single quads, and hands
 * them to the draw list. Begin has to come first, since the placement and pixel size it sets are
 * used throughout. The shapes share the vertex and index buffers, and JoinRows and AddSolid count
 * from the first vertex, so each shape has to end with Submit, which empties them, before the next
 * one starts.
 */
#include "platform/engine/ui/draw/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace romp {
namespace {

constexpr float QuarterTurn = std::numbers::pi_v<float> / 2;
constexpr int MostCornerSteps = 20;
constexpr float OutlinedWeight = 0.1f;  // Of an outline's width, by which the letters inside it are bolder.
constexpr float OutlineDrop = 0.3f;     // Of an outline's width: makes it heavier below, like a button's edge.

Vector2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

float FittedRadius(const RoundedRect& shape) {
    return std::max(0.0f, std::min({shape.Radius, shape.Box.Size().x / 2, shape.Box.Size().y / 2}));
}

// Blue may pass 1, as white gives 1.04; Vertex clamps it.
Color Greyed(Color color) {
    const float light = 0.25f * color.R + 0.45f * color.G + 0.1f * color.B;
    return {light * 1.04f + 0.04f, light + 0.03f, light * 1.1f + 0.16f, color.A};
}

/// Sizes go up in half octaves, so that a picture is never shrunk enough to shimmer, and few sizes are kept.
int ResolutionFor(float pixels) {
    // 80 pixels lie at 6.32 octaves, which goes up to 6.5 and gives 91; 100 pixels give 128.
    const float octaves = std::ceil(2 * std::log2(std::clamp(pixels, 16.0f, 1024.0f))) / 2;
    return static_cast<int>(std::lround(std::exp2(octaves)));
}

UiVertex Transparent(UiVertex vertex) {
    // Colours are already multiplied by their alpha, so zero in all four parts fades out without a
    // dark rim.
    vertex.Rgba = {};
    return vertex;
}

}  // namespace

// A round corner's radius changes along with the box, which keeps the two edges parallel, while a
// square corner stays square. A box shrunk past nothing ends with size 0 at its centre.
RoundedRect RoundedRect::Grown(float distance) const {
    return {Rect::Around(Box.Centre(), glm::max(Box.Size() + 2 * distance, 0.0f)),
            Radius > 0 ? FittedRadius(*this) + distance : 0};
}

void Painter::Begin(const Placement& widget) {
    placement = &widget;
    pixel = 1 / widget.ToScreen.Scale();
}

// The count depends on cornerSteps alone, even where the radius is 0 and a corner's points
// coincide. Contours of different sizes therefore match vertex by vertex, as JoinRows needs.
std::uint32_t Painter::AddContour(const RoundedRect& shape, int cornerSteps, const auto& vertexAt) {
    const float radius = FittedRadius(shape);
    const Rect centres = shape.Box.Grown(-radius);
    const Vector2 step = Heading(QuarterTurn / static_cast<float>(std::max(cornerSteps, 1)));
    const std::pair<Vector2, Vector2> corners[] = {
        {{1, 1}, {1, 0}}, {{0, 1}, {0, 1}}, {{0, 0}, {-1, 0}}, {{1, 0}, {0, -1}}};
    for (auto [corner, outwards] : corners) {
        for (int index = 0; index <= cornerSteps; ++index) {
            vertices.push_back(vertexAt(centres.At(corner) + outwards * radius));
            outwards = {outwards.x * step.x - outwards.y * step.y, outwards.x * step.y + outwards.y * step.x};
        }
    }
    return 4 * static_cast<std::uint32_t>(cornerSteps + 1);
}

void Painter::AddSolid(const RoundedRect& shape, const auto& vertexAt) {
    const int steps = CornerSteps(shape);
    // Square shapes meet each other and the screen's border, where a soft edge would show as a seam.
    const float fringe = steps > 0 ? pixel / 2 : 0;
    // The inner contour has to come first, because the slices below use the indices from 0 to
    // count - 1.
    const std::uint32_t count = AddContour(shape.Grown(-fringe), steps, vertexAt);
    if (fringe > 0) {
        AddContour(shape.Grown(fringe), steps, [&](Vector2 point) { return Transparent(vertexAt(point)); });
        JoinRows(count, true);
    }

    // Level slices from the top down, which a software rasteriser fills faster than a fan.
    for (std::uint32_t slice = 0; slice + 1 < count / 2; ++slice) {
        // With one step per corner there are 8 vertices: the left side runs 2, 3, 4, 5 and the
        // right side 1, 0, 7, 6, which makes three slices.
        const std::uint32_t left = count / 4 + slice, right = count + count / 4 - 1 - slice;
        AddQuad(left, left + 1, (right - 1) % count, right % count);
    }
}

void Painter::Fill(const RoundedRect& shape, Color top, Color bottom) {
    if (shape.Box.IsEmpty() || (top.A <= 0 && bottom.A <= 0)) return;
    AddSolid(shape, [&](Vector2 point) {
        return Vertex(point, Mix(bottom, top, (point.y - shape.Box.Min.y) / shape.Box.Size().y));
    });
    Submit(UiShading::Flat);
}

void Painter::Stroke(const RoundedRect& shape, float width, Color color) {
    if (width <= 0) return;
    const float core = std::max(width - pixel, 0.0f);
    // Each fade is one pixel wide and centred on an edge of the line. With a pixel of 1 and a
    // width of 3 the rows lie at 0.5, -0.5, -2.5 and -3.5 from the shape's edge, so half strength
    // falls at 0 and -3.
    const std::pair<float, float> rows[] = {{0, 0}, {pixel, 1}, {pixel + core, 1}, {2 * pixel + core, 0}};
    std::uint32_t count = 0;
    for (const auto& [depth, alpha] : rows) {
        const Color rowColor = color.WithAlpha(color.A * alpha);
        count = AddContour(shape.Grown(pixel / 2 - depth), CornerSteps(shape),
                           [&](Vector2 point) { return Vertex(point, rowColor); });
    }
    JoinRows(count, true);
    Submit(UiShading::Flat);
}

void Painter::Shadow(const RoundedRect& shape, float softness, Color color) {
    std::uint32_t count = 0;
    for (const float depth : {0.0f, 0.5f, 1.0f}) {
        // Squaring gives a quarter of the strength halfway in, a softer start than a straight
        // fade.
        const Color rowColor = color.WithAlpha(color.A * depth * depth);
        count = AddContour(shape.Grown(-depth * softness), CornerSteps(shape),
                           [&](Vector2 point) { return Vertex(point, rowColor); });
    }
    JoinRows(count, true);
    Submit(UiShading::Flat);
}

void Painter::Arc(Vector2 centre, float outerRadius, float width, float amount, Color color) {
    if (amount <= 0) return;
    const RoundedRect disc{Rect::Around(centre, Vector2{2 * outerRadius}), outerRadius};
    // A full ring has no ends, so it is closed as a stroke and gets no caps.
    if (amount >= 1) return Stroke(disc, width, color);

    const int steps = 1 + static_cast<int>(static_cast<float>(4 * CornerSteps(disc)) * amount);
    const auto pointAt = [&](float share, float radius) {
        // Angles fall from a quarter turn, the top: with an amount of 0.25 the last point lies at
        // angle 0, on the right.
        return centre + Heading(QuarterTurn * (1 - 4 * amount * share)) * radius;
    };
    const std::pair<float, float> rows[] = {{0, 0}, {pixel, 1}, {width, 1}, {width + pixel, 0}};
    for (const auto& [depth, alpha] : rows) {
        for (int step = 0; step <= steps; ++step) {
            const float share = static_cast<float>(step) / static_cast<float>(steps);
            vertices.push_back(
                Vertex(pointAt(share, outerRadius + pixel / 2 - depth), color.WithAlpha(color.A * alpha)));
        }
    }
    JoinRows(static_cast<std::uint32_t>(steps + 1), false);
    Submit(UiShading::Flat);
    for (const float end : {0.0f, 1.0f})
        Fill({Rect::Around(pointAt(end, outerRadius - width / 2), Vector2{width}), width}, color);
}

void Painter::Image(const RoundedRect& shape, const Sprite& sprite, const Rect& whole, Color tint) {
    if (!sprite || shape.Box.IsEmpty()) return;
    AddSolid(shape, [&](Vector2 point) { return Vertex(point, tint, (point - whole.Min) / whole.Size()); });
    const bool scalable = sprite.File && sprite.File->IsScalable();
    // The canvas's scale is used, not the widget's own, so a widget that grows in an animation
    // keeps asking for the same resolution.
    Submit(UiShading::Picture, sprite, scalable ? ResolutionFor(whole.Size().y * placement->PixelsPerUnit) : 0);
}

void Painter::Text(const TextBlock& block, Vector2 centre, const TextLook& look) {
    const float weight = look.Outline * OutlinedWeight;
    // All outlines first, or each would bite into the letter before it.
    if (look.Outline > 0) {
        const Vector2 dropped = centre - Vector2{0, look.Outline * OutlineDrop * look.Size};
        const Color color = look.OutlineColor.WithAlpha(look.OutlineColor.A * look.Fill.A);
        for (const PlacedGlyph& glyph : block.Glyphs) AddGlyph(glyph, dropped, look.Size, weight + look.Outline, color);
    }
    for (const PlacedGlyph& glyph : block.Glyphs) {
        AddGlyph(glyph, centre, look.Size, weight, glyph.Tint.value_or(look.Fill).WithAlpha(look.Fill.A));
    }
    Submit(UiShading::Text);

    for (const PlacedIcon& icon : block.Icons) {
        const Rect box{centre + icon.Quad.Min * look.Size, centre + icon.Quad.Max * look.Size};
        Image({box}, Sprite::Named(icon.Icon), box, Color{}.WithAlpha(look.Fill.A));
    }
}

void Painter::AddGlyph(const PlacedGlyph& glyph, Vector2 centre, float size, float spread, Color color) {
    // The number of screen pixels that the distance field's whole range covers, so 0.5 / sharpness
    // is half a pixel in the field's values. A spread lowers the edge from 0.5, which makes the
    // letter bolder.
    const float sharpness = GlyphAtlas::DistanceRange * size * glyph.Scale / pixel;
    // The field ends at 0; an edge within half a pixel of that would light up the whole quad.
    const float edge = std::max(0.5f - spread / GlyphAtlas::DistanceRange, 0.5f / sharpness);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        vertices.push_back(Vertex(centre + glyph.Quad.At(corner) * size, color, glyph.Texels.At(corner)));
        vertices.back().Edge = {edge, sharpness};
    }
    AddQuad(first, first + 1, first + 2, first + 3);
}

void Painter::JoinRows(std::uint32_t rowLength, bool closed) {
    for (std::uint32_t row = 0; row + rowLength < vertices.size(); row += rowLength) {
        // An open row has no quad from its last vertex back to the first; Arc relies on that for
        // its gap.
        for (std::uint32_t index = 0; index < (closed ? rowLength : rowLength - 1); ++index) {
            const std::uint32_t next = (index + 1) % rowLength;
            AddQuad(row + index, row + next, row + rowLength + next, row + rowLength + index);
        }
    }
}

void Painter::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

UiVertex Painter::Vertex(Vector2 position, Color color, Vector2 uv) const {
    if (placement->Greyed) color = Greyed(color);
    const float alpha = std::clamp(color.A * placement->Opacity, 0.0f, 1.0f);
    // Multiplying by alpha here gives premultiplied colours, and byte(1) the alpha itself: full
    // red at an alpha of 0.5 is stored as 128, 0, 0, 128.
    const auto byte = [alpha](float part) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every vertex.
        return static_cast<std::uint8_t>(std::clamp(part, 0.0f, 1.0f) * alpha * 255 + 0.5f);
    };
    return {placement->ToScreen(position), uv, Vector2{0}, {byte(color.R), byte(color.G), byte(color.B), byte(1)}};
}

// Chord error falls with the square of the steps, hence the root: a radius of 16 pixels takes 4
// steps a corner, and 0 takes none, by which AddSolid knows a square shape.
int Painter::CornerSteps(const RoundedRect& shape) const {
    // Keeps every chord within a third of a pixel of its arc.
    return std::min(static_cast<int>(std::ceil(std::sqrt(FittedRadius(shape) / pixel))), MostCornerSteps);
}

void Painter::Submit(UiShading shading, const Sprite& sprite, int resolution) {
    list.Add({shading, placement->Clip, sprite, resolution}, vertices, indices);
    vertices.clear();
    indices.clear();
}

}  // namespace romp

#pragma once

#include "platform/engine/render/color.h"
#include "platform/engine/text/text_layout.h"
#include "platform/engine/ui/draw/placement.h"
#include "platform/engine/ui/draw/ui_draw_list.h"

namespace romp {

/// A rectangle with round corners. A radius beyond half the shorter side gives a pill or a disc.
struct RoundedRect {
    Rect Box;
    float Radius = 0;

    /// The shape whose edge is `distance` further out; negative shrinks it.
    RoundedRect Grown(float distance) const;
};

struct TextLook {
    float Size = 1;  ///< Units per em.
    Color Fill;
    Color OutlineColor;
    float Outline = 0;  ///< Ems.
};

/// Turns the shapes of one widget after another into a draw list, in the widget's own units. Edges are
/// smoothed by a fringe of geometry, so that filling them takes the simplest shader and no multisampling.
class Painter {
public:
    explicit Painter(UiDrawList& list) : list(list) {}

    /// `widget` must outlive the drawing that follows.
    void Begin(const Placement& widget);

    void Fill(const RoundedRect& shape, Color top, Color bottom);
    void Fill(const RoundedRect& shape, Color color) { Fill(shape, color, color); }

    /// A line that runs inside the shape's edge.
    void Stroke(const RoundedRect& shape, float width, Color color);

    /// A band inside the shape's edge, as wide as `softness`, that fades outwards.
    void Shadow(const RoundedRect& shape, float softness, Color color);

    /// The share `amount` of a ring, clockwise from the top, with round ends.
    void Arc(Vector2 centre, float outerRadius, float width, float amount, Color color);

    /// The part of `sprite` that falls inside `shape` when the whole of it covers `whole`.
    void Image(const RoundedRect& shape, const Sprite& sprite, const Rect& whole, Color tint);

    void Text(const TextBlock& block, Vector2 centre, const TextLook& look);

private:
    /// Adds the vertices of `shape`'s edge, anticlockwise from the right; returns how many.
    std::uint32_t AddContour(const RoundedRect& shape, int cornerSteps, const auto& vertexAt);
    void AddSolid(const RoundedRect& shape, const auto& vertexAt);
    /// Joins each row of `rowLength` vertices to the next.
    void JoinRows(std::uint32_t rowLength, bool closed);
    void AddGlyph(const PlacedGlyph& glyph, Vector2 centre, float size, float spread, Color color);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    UiVertex Vertex(Vector2 position, Color color, Vector2 uv = Vector2{0}) const;
    int CornerSteps(const RoundedRect& shape) const;
    void Submit(UiShading shading, const Sprite& sprite = {}, int resolution = 0);

    UiDrawList& list;
    const Placement* placement = nullptr;
    float pixel = 1;  ///< In the widget's units.
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace romp

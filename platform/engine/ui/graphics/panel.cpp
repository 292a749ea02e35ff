/*
 * Paints a slab in layers from back to front: shadow, dark edge, light rim, shaded face and
 * border. Pressing lowers the top of the outline by Sunk and shortens the visible edge by as much,
 * so the face moves down while the bottom stays put.
 */
#include "platform/engine/ui/graphics/panel.h"

#include "platform/engine/ui/draw/painter.h"

namespace romp {
namespace {

constexpr float DeepestPress = 0.75f;  // Of the edge.
constexpr float ShadowAlpha = 0.4f;
constexpr float RimHeight = 4;

/// Darker and richer, so that yellow shades towards orange rather than towards mud.
Color Shaded(Color color) { return (Mix(color, color * color, 0.55f) * Color{0.8f, 0.76f, 0.84f}).WithAlpha(color.A); }

Color Lit(Color color, float amount) { return Mix(color, Color{}.WithAlpha(color.A), amount); }

}  // namespace

// With an Edge of 16, a full press sinks the face by 12 and leaves 4 of the edge showing.
float Panel::Sunk() const { return Edge * DeepestPress * Pressed; }

void Panel::Paint(Painter& painter, const Placement& placement) {
    const RoundedRect outside{Insets{.Top = Sunk()}.Inside(placement.Area), Radius};
    if (Shadow > 0) {
        const RoundedRect dropped{outside.Box.Moved({0, -Shadow / 3}), Radius};
        painter.Shadow(dropped.Grown(Shadow), 2 * Shadow, BorderColor.WithAlpha(ShadowAlpha * Tint.A));
    }

    // Tucked under the border, so that no seam shows between them.
    RoundedRect face = outside.Grown(-Border / 2);
    if (Edge > 0) {
        // The dark fill reaches two radii above the edge, so that it still shows behind the round
        // lower corners of the face, but never above the slab.
        const float top = std::min(face.Box.Max.y, face.Box.Min.y + Edge + 2 * face.Radius);
        painter.Fill({{face.Box.Min, {face.Box.Max.x, top}}, face.Radius}, Shaded(Tint));
        face.Box.Min.y += Edge - Sunk() + Border / 2;
    }
    if (Gloss > 0 && Edge > 0) {
        // The rim is filled only near the top, as the face covers the rest; the max keeps it at
        // least RimHeight high.
        const float bottom = std::max(face.Box.Min.y + RimHeight, face.Box.Max.y - 2 * face.Radius - RimHeight);
        painter.Fill({{{face.Box.Min.x, bottom}, face.Box.Max}, face.Radius}, Lit(Tint, 0.62f * Gloss));
        face.Box.Max.y -= RimHeight + Border / 2;
    }
    painter.Fill(face, Lit(Tint, 0.26f * Gloss), Tint);
    painter.Stroke(outside, Border, BorderColor);
}

}  // namespace romp

/*
 * Lays out a string as quads that face the camera and hands them to the pass. The layout is kept
 * between calls and redone when the string changes, while place, size and fade are worked out
 * afresh in each call.
 */
#include "platform/engine/render/effects/world_label.h"

#include "platform/engine/render/pass_builder.h"

namespace romp {
namespace {

/// A label keeps its size on the screen when it is nearer than the first of these, or further than the second.
constexpr float LargestAt = 5;
constexpr float SmallestAt = 11;

}  // namespace

void WorldLabel::Submit(PassBuilder& pass) {
    if (Text != laidOutText) {
        laidOutText = Text;
        block = LayOutText(SharedGlyphs(), ParseRichText(Text));
    }
    const Vector3 center = GetTransform().Position();
    const float distance = glm::distance(center, pass.Eye());
    // With Height 0.3, em is 0.3 from 5 to 11 units away, 0.15 at 2.5 units and 0.6 at 22.
    const float em = Height * distance / glm::clamp(distance, LargestAt, SmallestAt);
    // With FadeDistance 35 the text begins to fade at 28 units.
    const float opacity = 1 - glm::smoothstep(0.8f * FadeDistance, FadeDistance, distance);
    if (opacity <= 0 || !pass.Sees(center, em * glm::length(block.Size))) return;

    const WorldQuad page{center, pass.Right() * em, pass.Up() * em};
    corners.clear();
    for (const PlacedGlyph& glyph : block.Glyphs) {
        const glm::u8vec4 tint = PackTint(glyph.Tint.value_or(Tint).WithAlpha(Tint.A * opacity));
        for (const Vector2 corner : QuadCorners) {
            const Vector2 share = corner * 0.5f + 0.5f;
            corners.push_back({page.At(glyph.Quad.At(share)), glyph.Texels.At(share), tint});
        }
    }
    pass.AddLabel({center, page.Right * block.Size.x / 2.f, page.Up * block.Size.y / 2.f}, corners);
}

}  // namespace romp

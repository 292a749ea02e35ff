/*
 * Totals the cost of a frame from the sizes of each pass's lists, without drawing anything. The
 * sky counts as a draw call but adds no triangles.
 */
#include "platform/engine/render/draw_list.h"

namespace romp {

int DrawList::DrawCalls() const {
    std::size_t calls = 0;
    for (const DrawPass& pass : Passes) {
        calls += pass.ShadowCasters.size() + pass.Opaque.size() + pass.Transparent.size();
        // Decals are drawn twice: once to find the ground, once to colour it.
        calls += pass.DrawsSky + 2 * !pass.Decals.empty() + !pass.Sprites.empty() + !pass.Glyphs.empty();
    }
    return static_cast<int>(calls);
}

int DrawList::Triangles() const {
    int triangles = 0;
    for (const DrawPass& pass : Passes) {
        for (const auto* batches : {&pass.ShadowCasters, &pass.Opaque, &pass.Transparent}) {
            for (const MeshBatch& batch : *batches) {
                triangles += batch.InstanceCount * batch.Shape->Levels[batch.Level].TriangleCount();
            }
        }
        // Four vertices make a quad of two triangles, hence the halving; decals count double for
        // their two draws. With 4 decal and 8 sprite vertices, (8 + 8) / 2 is 8.
        triangles += static_cast<int>(2 * pass.Decals.size() + pass.Sprites.size() + pass.Glyphs.size()) / 2;
    }
    return triangles;
}

}  // namespace romp

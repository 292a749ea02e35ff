/*
 * Collects a frame's shapes into one vertex list and into batches of indices. Add drops a shape
 * that its clip hides, and BatchFor picks a batch that keeps the painting order intact. Only the
 * first `used` batches belong to the frame; the rest wait to be reused.
 */
#include "platform/engine/ui/draw/ui_draw_list.h"

namespace romp {

void UiDrawList::Clear() {
    vertices.clear();
    for (UiBatch& batch : batches) {
        // Lets go of the picture or texture, while clear() keeps the memory of the indices.
        batch.Material = {};
        batch.Indices.clear();
    }
    used = 0;
}

void UiDrawList::Add(const UiMaterial& material, std::span<const UiVertex> shape,
                     std::span<const std::uint32_t> indices) {
    if (shape.empty()) return;
    Rect bounds{shape.front().Position, shape.front().Position};
    for (const UiVertex& vertex : shape) bounds = bounds.Union({vertex.Position, vertex.Position});
    bounds = bounds.Intersection(material.Clip);
    if (bounds.IsEmpty()) return;

    UiBatch& batch = BatchFor(material, bounds);
    // A reused batch still has the bounds of an earlier frame, so its first shape replaces them.
    batch.Bounds = batch.Indices.empty() ? bounds : batch.Bounds.Union(bounds);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const std::uint32_t index : indices) batch.Indices.push_back(first + index);
    vertices.insert(vertices.end(), shape.begin(), shape.end());
}

UiBatch& UiDrawList::BatchFor(const UiMaterial& material, const Rect& bounds) {
    // Going further back than a batch that overlaps the shape would paint the shape beneath it.
    for (std::size_t index = used; index-- > 0;) {
        if (batches[index].Material == material) return batches[index];
        if (batches[index].Bounds.Overlaps(bounds)) break;
    }
    if (used == batches.size()) batches.emplace_back();
    batches[used].Material = material;
    return batches[used++];
}

}  // namespace romp

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/scene/rect.h"
#include "platform/engine/ui/draw/sprite.h"

namespace romp {

struct UiVertex {
    Vector2 Position;                  ///< Screen pixels.
    Vector2 Uv;                        ///< Pictures: 0 to 1 from the bottom left. Text: atlas texels.
    Vector2 Edge;                      ///< Text: the field's value at the edge, and pixels per unit of it.
    std::array<std::uint8_t, 4> Rgba;  ///< With the alpha multiplied in.
};

enum class UiShading { Flat, Picture, Text };

/// What triangles must have in common to be drawn in one call.
struct UiMaterial {
    UiShading Shading = UiShading::Flat;
    Rect Clip;  ///< Screen pixels.
    Sprite Source;
    int Resolution = 0;  ///< Pixels along the side of a scalable picture.

    bool operator==(const UiMaterial&) const = default;
};

struct UiBatch {
    UiMaterial Material;
    Rect Bounds;  ///< Screen pixels.
    std::vector<std::uint32_t> Indices;
};

/// One frame of the screens as triangles, with no GL in it. It keeps its memory from frame to frame.
class UiDrawList {
public:
    void Clear();

    /// Adds a shape over all that came before; `indices` count from its first vertex. To save draw calls it joins
    /// an earlier batch of the same material, when nothing drawn since lies under it.
    void Add(const UiMaterial& material, std::span<const UiVertex> shape, std::span<const std::uint32_t> indices);

    std::span<const UiVertex> Vertices() const { return vertices; }
    /// In drawing order.
    std::span<const UiBatch> Batches() const { return {batches.data(), used}; }

private:
    UiBatch& BatchFor(const UiMaterial& material, const Rect& bounds);

    std::vector<UiVertex> vertices;
    std::vector<UiBatch> batches;
    std::size_t used = 0;
};

}  // namespace romp

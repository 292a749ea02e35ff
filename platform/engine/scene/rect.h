/*
 * A rectangle kept as two corners, which are never put in order. Crossed corners count as empty,
 * and that is how Intersection shows that two rectangles do not meet.
 */
#pragma once

#include <glm/common.hpp>

#include "platform/engine/scene/geometry.h"

namespace romp {

/// An upright rectangle, Y up.
struct Rect {
    Vector2 Min{0};
    Vector2 Max{0};

    static Rect Around(Vector2 centre, Vector2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vector2 Size() const { return Max - Min; }
    Vector2 Centre() const { return (Min + Max) / 2.0f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }

    /// The point that is (0, 0) at the bottom left corner and (1, 1) at the top right.
    Vector2 At(Vector2 fraction) const { return Min + Size() * fraction; }

    bool Contains(Vector2 point) const {
        // The top and right edges are outside, so of two adjoining rectangles only one contains a
        // point on their shared edge.
        return point.x >= Min.x && point.y >= Min.y && point.x < Max.x && point.y < Max.y;
    }
    // Touching edges give an intersection of no width or height, hence no overlap.
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    Rect Moved(Vector2 offset) const { return {Min + offset, Max + offset}; }
    Rect Grown(float margin) const { return {Min - margin, Max + margin}; }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    // An empty rectangle still counts: a default one stretches the result to the origin.
    Rect Union(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace romp

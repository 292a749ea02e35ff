#pragma once

#include <glm/common.hpp>
#include <limits>
#include <optional>

#include "platform/engine/scene/geometry.h"

namespace romp {

/// A half line. Distances along it are in lengths of its direction, so they survive a change of space.
struct Ray {
    Vector3 Origin{0};
    Vector3 Direction{0, 0, 1};

    Vector3 At(float distance) const { return Origin + Direction * distance; }
    Ray Transformed(const Matrix4& matrix) const {
        return {Vector3(matrix * Vector4(Origin, 1)), Vector3(matrix * Vector4(Direction, 0))};
    }
};

/// Where a ray meets a surface.
struct SurfaceHit {
    float Distance = 0;
    Vector3 Normal{0, 1, 0};
};

/// A box along the axes. It starts out empty.
struct Bounds {
    Vector3 Min{std::numeric_limits<float>::max()};
    Vector3 Max{std::numeric_limits<float>::lowest()};

    Vector3 Center() const { return (Min + Max) * 0.5f; }
    Vector3 HalfSize() const { return (Max - Min) * 0.5f; }
    bool Contains(Vector3 point) const { return glm::clamp(point, Min, Max) == point; }
    bool Overlaps(const Bounds& other) const {
        return Min.x <= other.Max.x && other.Min.x <= Max.x && Min.z <= other.Max.z && other.Min.z <= Max.z &&
               Min.y <= other.Max.y && other.Min.y <= Max.y;
    }

    void Include(Vector3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    Bounds Grown(Vector3 margin) const { return {Min - margin, Max + margin}; }

    /// The bounds of this box once it has been transformed.
    Bounds Transformed(const Matrix4& matrix) const;
    /// How far along the ray it enters; below zero when it starts inside, none when it misses.
    std::optional<float> Entry(const Ray& ray) const;
};

}  // namespace romp

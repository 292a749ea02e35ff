/*
 * Fits a box around a transformed box and finds where a ray enters one.
 */
#include "platform/engine/render/mesh/bounds.h"

#include <algorithm>

namespace romp {

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 center{matrix * Vector4(Center(), 1)};
    const Vector3 half = HalfSize();
    // Absolute columns add up to the farthest that a corner gets: a square of half size 1 turned
    // by 45 degrees reaches 1.41.
    const Vector3 reach{glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z};
    return {center - reach, center + reach};
}

std::optional<float> Bounds::Entry(const Ray& ray) const {
    float entry = std::numeric_limits<float>::lowest();
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these two planes, the ray would divide by zero; it misses unless it starts
        // between them.
        if (ray.Direction[axis] == 0) {
            if (ray.Origin[axis] < Min[axis] || ray.Origin[axis] > Max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (Min[axis] - ray.Origin[axis]) / ray.Direction[axis];
        const float toMax = (Max[axis] - ray.Origin[axis]) / ray.Direction[axis];
        entry = std::max(entry, std::min(toMin, toMax));
        exit = std::min(exit, std::max(toMin, toMax));
    }
    // The ray is inside from its last entry to its first exit. A negative exit puts the box behind
    // it.
    if (entry > exit || exit < 0) return std::nullopt;
    return entry;
}

}  // namespace romp

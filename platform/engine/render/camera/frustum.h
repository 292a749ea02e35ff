#pragma once

#include <array>
#include <glm/matrix.hpp>

#include "platform/engine/render/mesh/bounds.h"

namespace romp {

/// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Matrix4& projection = Matrix4{1}) {
        const Matrix4 rows = glm::transpose(projection);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// Never false for a box that is partly inside.
    bool Touches(const Bounds& bounds) const {
        const Vector4 center{bounds.Center(), 1};
        const Vector3 half = bounds.HalfSize();
        for (const Vector4& plane : planes) {
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vector3{plane}), half) < 0) return false;
        }
        return true;
    }

private:
    std::array<Vector4, 6> planes;
};

}  // namespace romp

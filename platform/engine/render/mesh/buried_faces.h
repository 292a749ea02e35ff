#pragma once

#include <span>

#include "platform/engine/render/mesh/mesh.h"

namespace romp {

/// A convex volume that a part of a mesh fills: a rounded box, which stretching can make an ellipsoid.
struct FilledVolume {
    Matrix4 ToMesh{1};
    Vector3 HalfSize{0};
    float Rounding = 0;
    std::uint8_t Bone = 0;
};

/// Drops the triangles that lie deeper than `depth` in one volume and move with it. Models are made by pushing shapes
/// into each other, so these are many.
void DropBuriedFaces(Geometry& geometry, std::span<const FilledVolume> volumes, float depth);

}  // namespace romp

#pragma once

#include <array>
#include <vector>

#include "platform/base/enums.h"
#include "platform/sim/math/fixed_vector.h"

namespace romp {

enum class ShapeKind : uint8_t { None, Box, Sphere, Capsule, Mesh };
ROMP_ENUM(ShapeKind, None, Box, Sphere, Capsule, Mesh)

/// The form of a collider, relative to its position and rotation. Made by the functions below or from JSON.
struct SimShape {
    ShapeKind Kind = ShapeKind::None;
    FixedVector3 HalfSize;  ///< Of the box around the shape, so X is the radius of a sphere or capsule.
    FixedVector3 Offset;    ///< Of the shape's centre.
    Fixed Reach;            ///< However it is turned, the shape is within this of its position along each axis.

    ROMP_FIELDS(Kind, HalfSize, Offset, Reach)

    /// However it is turned, the shape is within this of its position along X and along Z.
    constexpr Fixed Spread() const { return Kind == ShapeKind::Capsule ? HalfSize.X : Reach; }

    static SimShape Box(const FixedVector3& size, const FixedVector3& offset = {});
    static SimShape Sphere(Fixed radius, const FixedVector3& offset = {});
    /// A character's form: it stands on its position, and stays upright whatever its rotation.
    static SimShape Capsule(Fixed radius, Fixed height);
};

/// `{"Box": [x, y, z]}` (the full size) or `{"Sphere": radius}`, each with an optional `"Offset": [x, y, z]`;
/// or `{"Capsule": [radius, height]}`.
void FromJson(const Json& json, SimShape& shape);

/// Triangles that share their corners.
struct TriangleMesh {
    std::vector<FixedVector3> Vertices;
    std::vector<std::array<uint16_t, 3>> Triangles;  ///< Indices into `Vertices`.

    ROMP_FIELDS(Vertices, Triangles)

    std::array<FixedVector3, 3> Corners(size_t triangle) const {
        const auto [a, b, c] = Triangles[triangle];
        return {Vertices[a], Vertices[b], Vertices[c]};
    }
    void Validate(const Json& json) const;
};

/// The form of a static collider, which may also be a mesh. A mesh is a surface, solid from both sides.
struct StaticShape : SimShape {
    TriangleMesh Mesh;

    ROMP_DERIVED_FIELDS(SimShape, Mesh)

    StaticShape(const SimShape& shape = {}) : SimShape(shape) {}
    StaticShape(TriangleMesh mesh) : SimShape{.Kind = ShapeKind::Mesh}, Mesh(std::move(mesh)) {}
};

/// As a `SimShape`, or `{"Mesh": {"Vertices": [[x, y, z], ...], "Triangles": [[0, 1, 2], ...]}}`.
void FromJson(const Json& json, StaticShape& shape);

}  // namespace romp

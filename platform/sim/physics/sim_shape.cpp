/*
 * Builds shapes and reads them from JSON, refusing sizes, offsets and meshes that the physics
 * could not work with. Each shape is stored as half sizes, an offset and a reach, the distance
 * from the entity's position to the shape's furthest point.
 */
#include "platform/sim/physics/sim_shape.h"

#include "platform/base/json_read.h"
#include "platform/sim/physics/sim_bounds.h"

namespace romp {
namespace {

Fixed ReadSize(const Json& json) {
    const auto size = ReadJsonAs<Fixed>(json);
    if (size <= 0 || size > WorldLimit) json.Fail("a size must be above 0 and at most " + ToString(WorldLimit));
    return size;
}

}  // namespace

SimShape SimShape::Box(const FixedVector3& size, const FixedVector3& offset) {
    // The furthest corner lies on the offset's side of each axis: size (2, 2, 2) with offset (0,
    // 1, 1) gives (1, 2, 2), a reach of 3.
    return {ShapeKind::Box, size / 2, offset, (Abs(offset) + size / 2).Length()};
}

SimShape SimShape::Sphere(Fixed radius, const FixedVector3& offset) {
    return {ShapeKind::Sphere, {radius, radius, radius}, offset, offset.Length() + radius};
}

SimShape SimShape::Capsule(Fixed radius, Fixed height) {
    // The capsule stands on the entity's position. A height below twice the radius is raised to a
    // sphere: radius 0.5 and height 0.6 give a half of 0.5 and a reach of 1.
    const Fixed half = Max(radius, height / 2);
    return {ShapeKind::Capsule, {radius, half, radius}, {0, half, 0}, 2 * half};
}

void FromJson(const Json& json, SimShape& shape) {
    const Json* offsetJson = json.Find("Offset");
    const FixedVector3 offset = offsetJson ? ReadJsonAs<FixedVector3>(*offsetJson) : FixedVector3::Zero();
    // `offsetJson` is not null here, since the default of zero is never clamped.
    if (offset != ClampToWorld(offset)) offsetJson->Fail("is too far out");
    // Counting the members turns away unknown keys and two forms at once.
    const bool oneForm = json.Members().size() == (offsetJson ? 2u : 1u);

    if (const Json* box = json.Find("Box"); box && oneForm) {
        const std::vector<Json>& size = box->Items(3);
        shape = SimShape::Box({ReadSize(size[0]), ReadSize(size[1]), ReadSize(size[2])}, offset);
    } else if (const Json* sphere = json.Find("Sphere"); sphere && oneForm) {
        shape = SimShape::Sphere(ReadSize(*sphere), offset);
    } else if (const Json* capsule = json.Find("Capsule"); capsule && oneForm && !offsetJson) {
        const Fixed radius = ReadSize(capsule->Items(2)[0]);
        shape = SimShape::Capsule(radius, ReadSize(capsule->Items(2)[1]));
    } else {
        json.Fail("expected one of Box or Sphere (with an optional Offset), Capsule or, for a static collider, Mesh");
    }
}

void TriangleMesh::Validate(const Json& json) const {
    for (size_t index = 0; index < Vertices.size(); ++index) {
        if (Vertices[index] != ClampToWorld(Vertices[index])) json.At("Vertices").Items()[index].Fail("is too far out");
    }
    for (size_t index = 0; index < Triangles.size(); ++index) {
        const Json& triangle = json.At("Triangles").Items()[index];
        // Must come before `Corners`, which needs indices that exist.
        if (std::ranges::max(Triangles[index]) >= Vertices.size()) triangle.Fail("names a vertex that does not exist");
        const auto [a, b, c] = Corners(index);
        // Corners that coincide or lie on one line span no plane, and so give no normal.
        if (Cross(b - a, c - a) == FixedVector3::Zero()) triangle.Fail("has no area");
    }
}

void FromJson(const Json& json, StaticShape& shape) {
    const Json* mesh = json.Find("Mesh");
    // A `Mesh` beside any other key goes on to the `SimShape` reader, which refuses it.
    if (mesh && json.Members().size() == 1) {
        shape = ReadJsonAs<TriangleMesh>(*mesh);
    } else {
        shape = ReadJsonAs<SimShape>(json);
    }
}

}  // namespace romp

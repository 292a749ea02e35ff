/*
 * Places a box or sphere in the world, turning its offset with the collider; a sphere becomes a
 * capsule with no rise.
 */
#include "platform/sim/physics/solid.h"

namespace romp {

Solid::Form Solid::Place(const SimShape& shape, const FixedVector3& position, const FixedQuaternion& rotation) {
    const FixedVector3 center = shape.Offset == FixedVector3::Zero() ? position : position + rotation * shape.Offset;
    if (shape.Kind == ShapeKind::Sphere) return SolidCapsule{center, 0, shape.HalfSize.X};
    return SolidBox{center, rotation, shape.HalfSize};
}

}  // namespace romp

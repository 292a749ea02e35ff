#include "platform/sim/physics/solid.h"

namespace romp {

Solid::Solid(const SimShape& shape, const FixedVector3& position, const FixedQuaternion& rotation)
    : form(Place(shape, position, rotation)) {}

Solid::Form Solid::Place(const SimShape& shape, const FixedVector3& position, const FixedQuaternion& rotation) {
    const Fixed radius = shape.HalfSize.X;
    if (shape.Kind == ShapeKind::Capsule) {
        return SolidCapsule{position + FixedVector3{0, radius, 0}, 2 * (shape.HalfSize.Y - radius), radius};
    }
    const FixedVector3 center = shape.Offset == FixedVector3::Zero() ? position : position + rotation * shape.Offset;
    if (shape.Kind == ShapeKind::Sphere) return SolidCapsule{center, 0, radius};
    return SolidBox{center, rotation, shape.HalfSize};
}

}  // namespace romp

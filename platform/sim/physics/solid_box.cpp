#include "platform/sim/physics/closest_approach.h"
#include "platform/sim/physics/solid.h"

namespace romp {
namespace {

/// From the nearest point of a box of `halfSize` around the origin to `point`. Inline: it is the first step of every
/// contact with a box.
inline FixedVector3 OffsetFromBox(const FixedVector3& halfSize, const FixedVector3& point) {
    return point - Min(Max(point, -halfSize), halfSize);
}

/// `ClosestApproach` beside a box of `halfSize` around the origin. Out of line, because few contacts need the search,
/// and inlined it would weigh on all of them.
[[gnu::noinline]] FixedVector3 ApproachAlong(const FixedVector3& halfSize, const FixedVector3& base,
                                             const FixedVector3& span) {
    return ClosestApproach(base, span, [&](const FixedVector3& point) { return OffsetFromBox(halfSize, point); });
}

/// `ClosestApproach` for an upright core from `base` up by `rise`, beside a box along the world's axes. Across the
/// level the offset is the same all along the core, so only a core that spans the box's height needs the search.
FixedVector3 UprightApproach(const FixedVector3& halfSize, const FixedVector3& base, Fixed rise) {
    FixedVector3 offset = OffsetFromBox(halfSize, base);
    if (offset.Y * rise >= 0) return offset;
    const Fixed top = base.Y + rise;
    offset.Y = top - Clamp(top, -halfSize.Y, halfSize.Y);
    if (offset.Y * rise <= 0) return offset;
    return ApproachAlong(halfSize, base, {0, rise, 0});
}

}  // namespace

SolidBox::SolidBox(const FixedVector3& center, const FixedQuaternion& rotation, const FixedVector3& halfSize)
    : center(center),
      halfSize(halfSize),
      axes{FixedVector3::Right(), FixedVector3::Up(), FixedVector3::Forward()},
      turned(!rotation.IsIdentity()) {
    if (!turned) return;
    for (FixedVector3& axis : axes) axis = rotation * axis;
}

SimBounds SolidBox::Bounds() const {
    // The same as below, where each axis is one of the world's, without the products.
    if (!turned) return {center - halfSize, center + halfSize};
    const FixedVector3 extent = Abs(axes[0]) * halfSize.X + Abs(axes[1]) * halfSize.Y + Abs(axes[2]) * halfSize.Z;
    return {center - extent, center + extent};
}

inline FixedVector3 SolidBox::ToLocal(const FixedVector3& direction) const {
    if (!turned) return direction;
    return {Dot(direction, axes[0]), Dot(direction, axes[1]), Dot(direction, axes[2])};
}

std::optional<Contact> SolidBox::ContactWith(const SolidCapsule& capsule, Fixed maxGap) const {
    const FixedVector3 base = ToLocal(capsule.Base - center);
    const FixedVector3 span = ToLocal({0, capsule.Rise, 0});
    const FixedVector3 offset =
        turned ? ApproachAlong(halfSize, base, span) : UprightApproach(halfSize, base, capsule.Rise);
    if (offset == FixedVector3::Zero()) return WayOut(base, base + span, capsule.Radius);

    std::optional<Contact> contact = ContactAtOffset(offset, capsule.Radius, maxGap);
    if (!contact) return contact;
    if (turned) {
        const FixedVector3 local = contact->Normal;
        contact->Normal = axes[0] * local.X + axes[1] * local.Y + axes[2] * local.Z;
    }
    contact->FaceUp = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (offset[axis] != 0) contact->FaceUp = Max(contact->FaceUp, offset[axis] > 0 ? axes[axis].Y : -axes[axis].Y);
    }
    return contact;
}

/// For a capsule whose core is in the box: the face through which it has the shortest way out.
Contact SolidBox::WayOut(const FixedVector3& base, const FixedVector3& top, Fixed radius) const {
    Contact best{.Gap = Fixed::MinValue()};
    for (const int axis : {1, 0, 2}) {
        for (const Fixed side : {1, -1}) {
            const Fixed gap = Min(side * base[axis], side * top[axis]) - halfSize[axis] - radius;
            if (gap > best.Gap) best = {axes[axis] * side, gap, axes[axis].Y * side};
        }
    }
    return best;
}

std::optional<RayEntry> SolidBox::Cast(const SimRay& ray) const {
    if (!turned && ray.Direction.X == 0 && ray.Direction.Z == 0) return CastUpright(ray);
    const FixedVector3 start = ToLocal(ray.Origin - center);
    const FixedVector3 direction = ToLocal(ray.Direction);
    // Most rays run along an axis of most boxes, and a quotient by 1 is the dividend exactly.
    const auto over = [](Fixed distance, Fixed speed) { return speed == 1 ? distance : distance / speed; };
    Fixed enter = -1;
    Fixed leave = ray.Length;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const Fixed speed = Abs(direction[axis]);
        const Fixed at = direction[axis] < 0 ? -start[axis] : start[axis];
        if (at > halfSize[axis] || (speed == 0 && at < -halfSize[axis])) return std::nullopt;
        if (speed == 0) continue;
        leave = Min(leave, over(halfSize[axis] - at, speed));
        if (at > -halfSize[axis]) continue;
        const Fixed reached = over(-halfSize[axis] - at, speed);
        if (reached > enter) {
            enter = reached;
            face = axis;
        }
    }
    if (enter < 0 || enter > leave) return std::nullopt;
    return RayEntry{enter, direction[face] < 0 ? axes[face] : -axes[face]};
}

/// `Cast` for a ray straight up or down and a box along the world's axes, which is most of them: the same steps, where
/// along X and Z all that is left is whether the ray passes between the sides.
std::optional<RayEntry> SolidBox::CastUpright(const SimRay& ray) const {
    const FixedVector3 start = ray.Origin - center;
    if (start.X > halfSize.X || start.X < -halfSize.X || start.Z > halfSize.Z || start.Z < -halfSize.Z) {
        return std::nullopt;
    }
    const Fixed speed = Abs(ray.Direction.Y);
    const Fixed at = ray.Direction.Y < 0 ? -start.Y : start.Y;
    // From inside, or from beyond the far face, it does not enter; nor does a ray without a direction.
    if (speed == 0 || at > halfSize.Y || at > -halfSize.Y) return std::nullopt;
    const auto over = [speed](Fixed distance) { return speed == 1 ? distance : distance / speed; };
    const Fixed enter = over(-halfSize.Y - at);
    if (enter < 0 || enter > Min(ray.Length, over(halfSize.Y - at))) return std::nullopt;
    return RayEntry{enter, ray.Direction.Y < 0 ? FixedVector3::Up() : -FixedVector3::Up()};
}

}  // namespace romp

#pragma once

#include "platform/sim/physics/solid.h"

namespace romp {

/// The shortest offset from a convex solid to a segment. `offsetTo(point)` gives the offset to one point.
template <class OffsetTo>
FixedVector3 ClosestApproach(FixedVector3 start, const FixedVector3& span, OffsetTo offsetTo) {
    FixedVector3 offset = offsetTo(start);
    if (Dot(offset, span) >= 0) return offset;
    FixedVector3 end = start + span;
    offset = offsetTo(end);
    if (Dot(offset, span) <= 0) return offset;

    // The distance falls and then rises along the segment, so halving finds the turn.
    for (int halving = 0; halving < 10; ++halving) {
        const FixedVector3 middle = (start + end) / 2;
        offset = offsetTo(middle);
        const Fixed slope = Dot(offset, span);
        if (slope == 0) break;
        (slope < 0 ? start : end) = middle;
    }
    return offset;
}

/// The contact of a capsule whose core is `offset` from a solid. An offset of zero counts as straight up.
inline std::optional<Contact> ContactAtOffset(const FixedVector3& offset, Fixed radius, Fixed maxGap) {
    const Fixed reach = radius + maxGap;
    const FixedVector3 size = Abs(offset);
    if (size.X > reach || size.Y > reach || size.Z > reach) return std::nullopt;
    if (offset.X == 0 && offset.Z == 0) {
        const Fixed up = offset.Y < 0 ? -1 : 1;
        return Contact{{0, up, 0}, size.Y - radius, up};
    }
    if (Dot(offset, offset) > reach * reach) return std::nullopt;
    const FixedVector3 normal = offset.Normalized();
    return Contact{normal, Dot(offset, normal) - radius, normal.Y};
}

}  // namespace romp

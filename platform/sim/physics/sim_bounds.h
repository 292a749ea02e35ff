#pragma once

#include "platform/sim/math/fixed_vector.h"

namespace romp {

/// No shape is larger than this, and nothing that the physics moves gets further from the origin on any axis.
inline constexpr Fixed WorldLimit = 10'000;

constexpr FixedVector3 ClampToWorld(const FixedVector3& point) {
    constexpr FixedVector3 corner{WorldLimit, WorldLimit, WorldLimit};
    return Min(Max(point, -corner), corner);
}

/// A box along the world's axes, faces included.
struct SimBounds {
    FixedVector3 Low;
    FixedVector3 High;

    static constexpr SimBounds Between(const FixedVector3& a, const FixedVector3& b) { return {Min(a, b), Max(a, b)}; }

    constexpr SimBounds Grown(Fixed margin) const {
        const FixedVector3 growth{margin, margin, margin};
        return {Low - growth, High + growth};
    }
    constexpr SimBounds Joined(const SimBounds& other) const { return {Min(Low, other.Low), Max(High, other.High)}; }
    /// All the space that the box passes through on the way to `motion` from where it is.
    constexpr SimBounds Swept(const FixedVector3& motion) const { return Joined({Low + motion, High + motion}); }

    constexpr bool Overlaps(const SimBounds& other) const {
        return Low.X <= other.High.X && other.Low.X <= High.X && Low.Z <= other.High.Z && other.Low.Z <= High.Z &&
               Low.Y <= other.High.Y && other.Low.Y <= High.Y;
    }
};

}  // namespace romp

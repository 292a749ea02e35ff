#pragma once

#include "platform/sim/math/fixed_vector.h"

namespace romp {

/// A rotation. Angles are in degrees; Euler angles apply roll (Z), then pitch (X), then yaw (Y).
///
/// All zero, which is what a new component holds, acts as no rotation in every operation.
struct FixedQuaternion {
    Fixed X;
    Fixed Y;
    Fixed Z;
    Fixed W;

    ROMP_FIELDS(X, Y, Z, W)

    static constexpr FixedQuaternion Identity() { return {0, 0, 0, 1}; }
    static FixedQuaternion FromEuler(const FixedVector3& degrees);
    static FixedQuaternion AngleAxis(Fixed degrees, const FixedVector3& axis);
    /// Turns forward to `direction`, of any length, without rolling.
    static FixedQuaternion LookRotation(const FixedVector3& direction);
    /// The normalised blend, the short way round. `amount` is not held between 0 and 1.
    static FixedQuaternion Lerp(const FixedQuaternion& from, const FixedQuaternion& to, Fixed amount);

    /// Pitch is -90 to 90, yaw and roll -180 to 180.
    FixedVector3 ToEuler() const;
    constexpr FixedQuaternion Inverse() const { return {-X, -Y, -Z, W}; }
    FixedQuaternion Normalized() const;

    /// Whether this leaves every vector as it is.
    constexpr bool IsIdentity() const { return X == 0 && Y == 0 && Z == 0; }

    friend constexpr bool operator==(const FixedQuaternion& a, const FixedQuaternion& b) {
        return a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.W == b.W;
    }
};

/// `second` after `first`. The product is normalised, so that turning every tick does not wear a rotation out.
FixedQuaternion operator*(const FixedQuaternion& second, const FixedQuaternion& first);

/// `vector` turned by a normalised `rotation`. Always inline, because rules mostly turn a constant such as
/// `FixedVector3::Forward()`, and then most of the products fall away.
[[gnu::always_inline]] constexpr FixedVector3 operator*(const FixedQuaternion& rotation, const FixedVector3& vector) {
    if (rotation.IsIdentity()) return vector;
    // Only the change is computed, and with spare bits: a small turn then keeps the length to the last step.
    constexpr Fixed spare = Fixed::RawOne;
    const FixedVector3 lifted = vector * (2 * spare);
    if (rotation.X == 0 && rotation.Z == 0) {
        // A turn about Y alone, which is how characters face: the same sums without their terms in X and Z, which
        // are exactly zero, so that it takes a third of the products.
        const Fixed y = rotation.Y;
        const Fixed swingX = y * lifted.Z;
        const Fixed swingZ = y * -lifted.X;
        return {vector.X + (swingX * rotation.W + y * swingZ) * (1 / spare), vector.Y,
                vector.Z + (swingZ * rotation.W + y * -swingX) * (1 / spare)};
    }
    const FixedVector3 axis{rotation.X, rotation.Y, rotation.Z};
    const FixedVector3 swing = Cross(axis, lifted);
    return vector + (swing * rotation.W + Cross(axis, swing)) * (1 / spare);
}

/// Euler angles: `[pitch, yaw, roll]`.
void FromJson(const Json& json, FixedQuaternion& rotation);

}  // namespace romp

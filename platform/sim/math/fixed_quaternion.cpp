/*
 * Builds rotations from angles, axes and directions, chains and blends them, and turns them back
 * into Euler angles. Intermediate components may carry an extra scale as long as all four share
 * it, since `Normalized` or `Atan2` takes it out at the end. `FromEuler` instead rounds straight
 * to `Fixed` and does not normalise. A rotation whose X, Y and Z are zero is handled as `Identity`
 * whatever its W, so an all-zero one never reaches the sums of a product or blend.
 */
#include "platform/sim/math/fixed_quaternion.h"

#include "platform/sim/math/scaled_components.h"
#include "platform/sim/math/trigonometry.h"

namespace romp {
namespace {

/// The product with twice the fractional bits. Normalising and `Atan2` mind only ratios, so they take it as it is.
Fixed Unrounded(Fixed a, Fixed b) { return Fixed::FromRaw(static_cast<int64_t>(WideProduct(a.Raw, b.Raw))); }

/// The rotation about one axis through half the angle of the point (run, rise): its sine and cosine, not normalised.
FixedVector2 HalfAngle(Fixed rise, Fixed run) {
    // Half the angle has the tangent rise / (length + run): run 4 and rise 3 have length 5 and
    // give 3 / 9.
    const ScaledComponents<2> point({rise, run});
    if (run >= 0) return {point.Scaled(0), point.ScaledLength() + point.Scaled(1)};
    // With a negative run, length + run would cancel and lose its bits, so this takes the equal
    // ratio (length - run) / rise: run -4 and rise 3 give 9 / 3. Straight behind, the cosine is 0:
    // a half turn.
    const Fixed sine = point.ScaledLength() - point.Scaled(1);
    return {rise < 0 ? -sine : sine, Abs(point.Scaled(0))};
}

}  // namespace

FixedQuaternion FixedQuaternion::FromEuler(const FixedVector3& degrees) {
    constexpr int bits = PreciseSinCos::FractionBits;
    const auto [sx, cx] = SinCosOfHalf(degrees.X);
    const auto [sy, cy] = SinCosOfHalf(degrees.Y);
    const auto [sz, cz] = SinCosOfHalf(degrees.Z);
    // Cutting `a * b` back to 30 fractional bits leaves 60 after the product with `c`, which is
    // what `rounded` expects.
    const auto term = [](int64_t a, int64_t b, int64_t c) { return WideProduct((a * b) >> bits, c); };
    const auto rounded = [](WideInt sum) { return Fixed::FromRaw(RoundOff(sum, 2 * bits - Fixed::FractionBits)); };
    return {rounded(term(sx, cy, cz) + term(cx, sy, sz)), rounded(term(cx, sy, cz) - term(sx, cy, sz)),
            rounded(term(cx, cy, sz) - term(sx, sy, cz)), rounded(term(cx, cy, cz) + term(sx, sy, sz))};
}

FixedQuaternion FixedQuaternion::AngleAxis(Fixed degrees, const FixedVector3& axis) {
    const auto [sin, cos] = SinCosOfHalf(degrees);
    const FixedVector3 part = axis.Normalized() * Fixed::FromRaw(sin);
    // Sine and cosine keep their 30 fractional bits here, a shared scale that normalising removes.
    // A zero axis ends as `Identity`.
    return FixedQuaternion{part.X, part.Y, part.Z, Fixed::FromRaw(cos)}.Normalized();
}

FixedQuaternion FixedQuaternion::LookRotation(const FixedVector3& direction) {
    // Characters face their motion anew every tick, so the turn about Y is normalised as the pair it is.
    const FixedVector2 yaw = HalfAngle(direction.X, direction.Z);
    const auto [sine, cosine] = ScaledComponents<2>({yaw.X, yaw.Y}).Unit();
    // Straight up, straight down and zero leave both numbers 0, which is no rotation, so they get
    // `Identity`.
    const FixedQuaternion level = yaw.X == 0 ? Identity() : FixedQuaternion{0, sine, 0, cosine};
    if (direction.Y == 0) return level;

    const FixedVector3 unit = direction.Normalized();
    // Positive pitch turns forward downwards, hence the minus: (0, 1, 0) gives -90 degrees.
    const FixedVector2 pitch = HalfAngle(-unit.Y, unit.XZ().Length());
    return level * FixedQuaternion{pitch.X, 0, 0, pitch.Y}.Normalized();
}

FixedQuaternion FixedQuaternion::Lerp(const FixedQuaternion& from, const FixedQuaternion& to, Fixed amount) {
    const FixedQuaternion a = from.IsIdentity() ? Identity() : from;
    const FixedQuaternion b = to.IsIdentity() ? Identity() : to;
    // Negating all four components gives the same rotation, so a negative dot product means that
    // the negated end is nearer.
    const bool opposed = a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W < 0;
    const auto blend = [&](Fixed start, Fixed end) {
        return Unrounded(start, 1 - amount) + Unrounded(end, opposed ? -amount : amount);
    };
    return FixedQuaternion{blend(a.X, b.X), blend(a.Y, b.Y), blend(a.Z, b.Z), blend(a.W, b.W)}.Normalized();
}

FixedVector3 FixedQuaternion::ToEuler() const {
    const Fixed xx = Unrounded(X, X), yy = Unrounded(Y, Y), zz = Unrounded(Z, Z), ww = Unrounded(W, W);
    const FixedVector3 forward{2 * (Unrounded(X, Z) + Unrounded(W, Y)), 2 * (Unrounded(Y, Z) - Unrounded(W, X)),
                               ww - xx - yy + zz};
    const Fixed level = forward.XZ().Length();
    const Fixed pitch = Atan2(-forward.Y, level);

    // Looking straight up or down, yaw and roll are the same turn: give all of it to yaw.
    if (level < Abs(forward.Y) / 1024) {
        // Forward has almost no level part left to measure, so yaw comes from where the X axis is
        // turned to.
        return {pitch, Atan2(2 * (Unrounded(W, Y) - Unrounded(X, Z)), ww + xx - yy - zz), 0};
    }
    return {pitch, Atan2(forward.X, forward.Z), Atan2(2 * (Unrounded(X, Y) + Unrounded(W, Z)), ww - xx + yy - zz)};
}

FixedQuaternion FixedQuaternion::Normalized() const {
    if (IsIdentity()) return Identity();
    const auto [x, y, z, w] = ScaledComponents<4>({X, Y, Z, W}).Unit();
    return {x, y, z, w};
}

FixedQuaternion operator*(const FixedQuaternion& second, const FixedQuaternion& first) {
    // Multiplying by an all-zero rotation would wipe out the other one. Returning that one as it
    // is also spares it a rounding.
    if (second.IsIdentity()) return first.IsIdentity() ? FixedQuaternion::Identity() : first;
    if (first.IsIdentity()) return second;
    const auto& [ax, ay, az, aw] = second;
    const auto& [bx, by, bz, bw] = first;
    return FixedQuaternion{Unrounded(aw, bx) + Unrounded(ax, bw) + Unrounded(ay, bz) - Unrounded(az, by),
                           Unrounded(aw, by) - Unrounded(ax, bz) + Unrounded(ay, bw) + Unrounded(az, bx),
                           Unrounded(aw, bz) + Unrounded(ax, by) - Unrounded(ay, bx) + Unrounded(az, bw),
                           Unrounded(aw, bw) - Unrounded(ax, bx) - Unrounded(ay, by) - Unrounded(az, bz)}
        .Normalized();
}

void FromJson(const Json& json, FixedQuaternion& rotation) {
    FixedVector3 degrees;
    FromJson(json, degrees);
    rotation = FixedQuaternion::FromEuler(degrees);
}

}  // namespace romp

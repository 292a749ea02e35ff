/*
 * Holds the vector operations that need a root, an arc tangent or JSON. Lengths and unit vectors
 * go through `ScaledComponents`, so squaring very long or very short vectors neither overflows nor
 * loses them. `ClampLength` takes that dearer path only for vectors it has to shorten.
 */
#include "platform/sim/math/fixed_vector.h"

#include "platform/base/json.h"
#include "platform/sim/math/scaled_components.h"
#include "platform/sim/math/trigonometry.h"

namespace romp {
namespace {

template <size_t Count>
std::array<Fixed, Count> ReadNumbers(const Json& json) {
    std::array<Fixed, Count> numbers;
    for (size_t i = 0; i < Count; ++i) FromJson(json.Items(Count)[i], numbers[i]);
    return numbers;
}

}  // namespace

Fixed FixedVector2::Length() const { return ScaledComponents<2>({X, Y}).Length(); }

FixedVector2 FixedVector2::Normalized() const {
    const auto [x, y] = ScaledComponents<2>({X, Y}).Unit();
    return {x, y};
}

Fixed FixedVector3::Length() const { return ScaledComponents<3>({X, Y, Z}).Length(); }

FixedVector3 FixedVector3::Normalized() const {
    const auto [x, y, z] = ScaledComponents<3>({X, Y, Z}).Unit();
    return {x, y, z};
}

Fixed Angle(const FixedVector3& a, const FixedVector3& b) {
    // Long vectors keep the products' low bits; the arc tangent, unlike the arc cosine, is sharp near 0 and 180.
    const auto lengthened = [](const FixedVector3& vector) {
        // The two vectors may be scaled by different powers of two: cross and dot product both
        // grow by the same factor, and `Atan2` needs only their ratio.
        const ScaledComponents<3> parts({vector.X, vector.Y, vector.Z});
        return FixedVector3{parts.Scaled(0), parts.Scaled(1), parts.Scaled(2)};
    };
    const FixedVector3 longA = lengthened(a);
    const FixedVector3 longB = lengthened(b);
    return Atan2(Cross(longA, longB).Length(), Dot(longA, longB));
}

FixedVector3 ClampLength(const FixedVector3& vector, Fixed limit) {
    const FixedVector3 size = Abs(vector);
    // Checked first so that no component beyond `limit` is squared, as a huge one could overflow.
    // With limit 5, (6, 0, 0) stops here, (4, 0, 4) fails on 32 > 25, and (3, 0, 4) is returned
    // unchanged.
    const bool inCube = size.X <= limit && size.Y <= limit && size.Z <= limit;
    return inCube && Dot(vector, vector) <= limit * limit ? vector : vector.Normalized() * limit;
}

void FromJson(const Json& json, FixedVector2& vector) {
    const auto [x, y] = ReadNumbers<2>(json);
    vector = {x, y};
}

void FromJson(const Json& json, FixedVector3& vector) {
    const auto [x, y, z] = ReadNumbers<3>(json);
    vector = {x, y, z};
}

}  // namespace romp

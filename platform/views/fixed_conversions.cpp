/*
 * Converts fixed-point rotations to floats, and floats to fixed-point numbers.
 */
#include "platform/views/fixed_conversions.h"

#include <algorithm>
#include <cmath>

namespace romp {

Quaternion ToFloat(const FixedQuaternion& rotation) {
    return glm::normalize(
        Quaternion{ToFloat(rotation.W), ToFloat(rotation.X), ToFloat(rotation.Y), ToFloat(rotation.Z)});
}

Fixed ToFixed(float value) {
    if (std::isnan(value)) return {};
    // The clamp works in doubles, which hold both limits exactly; a float would round the upper
    // one to 2147483648.
    return Fixed::FromRaw(static_cast<int64_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX) * Fixed::RawOne));
}

}  // namespace romp

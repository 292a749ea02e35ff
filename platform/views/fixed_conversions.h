#pragma once

#include "platform/engine/scene/geometry.h"
#include "platform/sim/math/fixed_quaternion.h"

// The border between the simulation's numbers and the engine's.

namespace romp {

inline float ToFloat(Fixed value) { return static_cast<float>(value.Raw) / Fixed::RawOne; }
inline Vector2 ToFloat(const FixedVector2& vector) { return {ToFloat(vector.X), ToFloat(vector.Y)}; }
inline Vector3 ToFloat(const FixedVector3& vector) { return {ToFloat(vector.X), ToFloat(vector.Y), ToFloat(vector.Z)}; }
/// Of unit length; all zero is no rotation.
Quaternion ToFloat(const FixedQuaternion& rotation);

/// Cuts towards zero. What is out of range is held to 32 whole bits, and what is not a number is 0.
Fixed ToFixed(float value);
inline FixedVector2 ToFixed(Vector2 vector) { return {ToFixed(vector.x), ToFixed(vector.y)}; }
inline FixedVector3 ToFixed(Vector3 vector) { return {ToFixed(vector.x), ToFixed(vector.y), ToFixed(vector.z)}; }
inline FixedQuaternion ToFixed(Quaternion rotation) {
    return {ToFixed(rotation.x), ToFixed(rotation.y), ToFixed(rotation.z), ToFixed(rotation.w)};
}

}  // namespace romp

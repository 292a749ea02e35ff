#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace romp {

class Json;

// The world is left-handed: X right, Y up, Z forward. Angles are in degrees.
// The screen is measured in pixels from its bottom left corner, Y up.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 WorldRight{1, 0, 0};
inline constexpr Vector3 WorldUp{0, 1, 0};
inline constexpr Vector3 WorldForward{0, 0, 1};
inline constexpr Quaternion NoRotation{1, 0, 0, 0};

/// Rotation from (pitch, yaw, roll), applied as roll, then pitch, then yaw. Positive pitch looks down.
Quaternion FromEuler(Vector3 degrees);

/// The (pitch, yaw, roll) of a rotation, each in [0, 360).
Vector3 ToEuler(Quaternion rotation);

Quaternion AroundAxis(Vector3 axis, float degrees);

/// The rotation whose forward axis is `forward`; no rotation for a zero vector.
Quaternion Facing(Vector3 forward, Vector3 up = WorldUp);

/// The unit vector along `vector`, or zero when that is no longer than 0.00001.
Vector3 DirectionOf(Vector3 vector);

/// `vector` with no height.
inline Vector3 Flattened(Vector3 vector) { return {vector.x, 0, vector.z}; }

/// 0 to 180; 0 when either vector is zero.
float DegreesBetween(Vector3 a, Vector3 b);

/// `from` moved at most `step` towards `to`, never past it.
float Approach(float from, float to, float step);

// A vector is written as an array, or as one number for all its axes; a rotation as its Euler angles.
void FromJson(const Json& json, Vector2& vector);
void FromJson(const Json& json, Vector3& vector);
void FromJson(const Json& json, Vector4& vector);
void FromJson(const Json& json, Quaternion& rotation);

}  // namespace romp

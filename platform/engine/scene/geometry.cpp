/*
 * Converts between Euler angles, quaternions and direction vectors, and reads them from JSON.
 * Vectors are normalised by DirectionOf, whose exact zero for very short input is what the other
 * functions test for.
 */
#include "platform/engine/scene/geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/json_read.h"

namespace romp {
namespace {

template <class Vector>
void ReadVector(const Json& json, Vector& vector) {
    for (int axis = 0; axis < Vector::length(); ++axis) {
        // One number fills every axis: 2 reads as (2, 2, 2) in a Vector3.
        ReadJson(json.IsNumber() ? json : json.Items(Vector::length())[axis], vector[axis]);
    }
}

}  // namespace

Quaternion AroundAxis(Vector3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), DirectionOf(axis)); }

Quaternion FromEuler(Vector3 degrees) {
    return AroundAxis(WorldUp, degrees.y) * AroundAxis(WorldRight, degrees.x) * AroundAxis(WorldForward, degrees.z);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);

    // A pitch of 30 gives forward.y = -0.5 and level = 0.87, hence the minus sign to get 30 back.
    Vector3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(axes[0].y, axes[1].y)};
    // Looking straight up or down, yaw and roll turn about the same axis: count it all as yaw.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};
    // atan2 can give negative angles: -90 becomes 270, and 360 wraps to 0.
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quaternion Facing(Vector3 forward, Vector3 up) {
    forward = DirectionOf(forward);
    if (forward == Vector3{0}) return NoRotation;

    Vector3 right = DirectionOf(glm::cross(up, forward));
    // With `forward` parallel to `up` the cross product vanishes. The substitute axis must not be
    // nearly parallel to `forward` too, hence the test of z.
    if (right == Vector3{0})
        right = DirectionOf(glm::cross(forward, std::abs(forward.z) < 0.9f ? WorldForward : WorldUp));
    return glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward});
}

Vector3 DirectionOf(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector3{0};
}

float DegreesBetween(Vector3 a, Vector3 b) {
    a = DirectionOf(a);
    b = DirectionOf(b);
    if (a == Vector3{0} || b == Vector3{0}) return 0;
    // Unlike acos of the dot product, this stays accurate near 0 and 180 and cannot be pushed out
    // of its domain by rounding.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Approach(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

void FromJson(const Json& json, Vector2& vector) { ReadVector(json, vector); }

void FromJson(const Json& json, Vector3& vector) { ReadVector(json, vector); }

void FromJson(const Json& json, Vector4& vector) { ReadVector(json, vector); }

void FromJson(const Json& json, Quaternion& rotation) { rotation = FromEuler(ReadJsonAs<Vector3>(json)); }

}  // namespace romp

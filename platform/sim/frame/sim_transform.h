#pragma once

#include "platform/sim/math/fixed_quaternion.h"
#include "platform/sim/math/fixed_vector.h"

namespace romp {

/// Where an entity is, in world space.
struct SimTransform {
    static constexpr bool PlacesEntity = true;

    FixedVector3 Position;
    FixedQuaternion Rotation = FixedQuaternion::Identity();

    FixedVector3 Forward() const { return Rotation * FixedVector3::Forward(); }
    FixedVector3 Up() const { return Rotation * FixedVector3::Up(); }

    ROMP_FIELDS(Position, Rotation)
};

}  // namespace romp

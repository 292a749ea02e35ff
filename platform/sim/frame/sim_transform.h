#pragma once

#include "platform/sim/math/fixed_quaternion.h"
#include "platform/sim/math/fixed_vector.h"

namespace romp {

/// Where an entity is, in world space.
struct SimTransform {
    static constexpr bool PlacesEntity = true;

    FixedVector3 Position;
    FixedQuaternion Rotation = FixedQuaternion::Identity();

    // Inline wherever they are used, since every character takes both in each tick, and turning a constant takes
    // less than the call would.
    [[gnu::always_inline]] FixedVector3 Forward() const { return Rotation * FixedVector3::Forward(); }
    [[gnu::always_inline]] FixedVector3 Up() const { return Rotation * FixedVector3::Up(); }

    ROMP_FIELDS(Position, Rotation)
};

}  // namespace romp

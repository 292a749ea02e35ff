#pragma once

#include "platform/sim/frame/entity_handle.h"
#include "platform/sim/physics/static_world.h"

namespace romp {

/// Gives an entity with a `SimTransform` a shape. Without a `SimBody` it is kinematic: it goes where the rules put
/// it, and pushes characters and bodies out of its way.
struct SimCollider {
    static constexpr bool PlacesEntity = true;

    SimShape Shape;
    bool Enabled = true;
    bool IsTrigger = false;
    uint8_t Layer = 0;
    uint16_t UserTag = 0;  ///< Means whatever the game makes of it.

    ROMP_FIELDS(Shape, Enabled, IsTrigger, Layer, UserTag)

    void Validate(const Json& json) const { ValidateCollider(json, Shape, Layer); }
};

/// Names an entity's collider or a static one; by default, neither.
struct ColliderId {
    EntityHandle Entity;       ///< None for a static collider.
    int32_t StaticIndex = -1;  ///< -1 for an entity's.

    ROMP_FIELDS(Entity, StaticIndex)

    bool operator==(const ColliderId&) const = default;
};

/// What the rules want to know of a collider that something has met.
struct ColliderInfo : ColliderId {
    const StaticCollider* Static = nullptr;  ///< Null for an entity's.
    uint16_t UserTag = 0;                    ///< 0 for a static collider.
    bool IsTrigger = false;
};

/// Where a ray or a character met a collider.
struct SimHit : ColliderInfo {
    FixedVector3 Point;
    FixedVector3 Normal;  ///< Out of the collider.
    Fixed Distance;       ///< Along a ray.
};

}  // namespace romp

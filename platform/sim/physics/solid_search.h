#pragma once

#include <algorithm>

#include "platform/sim/assets/sim_map.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/physics/sim_collider.h"
#include "platform/sim/physics/static_switches.h"

namespace romp {

/// Calls `visit(info, solid)` for the enabled static colliders on `layers` near `region`.
template <class Visit>
void ForEachStaticSolidIn(const SimFrame& frame, const SimBounds& region, int32_t layers, Visit visit) {
    const StaticWorld& world = frame.Map().Statics;
    world.ForEachSolidIn(region, [&](int32_t index, const Solid& solid) {
        const StaticCollider& collider = world[index];
        if (!IsOnLayers(collider.Layer, layers) || !IsStaticEnabled(frame, index)) return;
        visit(ColliderInfo{{.StaticIndex = index}, &collider, 0, collider.IsTrigger}, solid);
    });
}

/// The entities with a collider that may be near `region`, and perhaps others: those that the frame's `EntityGrid`
/// finds there, once it has been brought up to date.
EntitySet EntitiesNear(const SimFrame& frame, const SimBounds& region);

/// Calls `visit(info, solid)` for the enabled colliders of entities other than `except` on `layers` near `region`, by
/// ascending entity index, with each entity as it is now.
template <class Visit>
void ForEachEntitySolidIn(const SimFrame& frame, const SimBounds& region, int32_t layers, EntityHandle except,
                          Visit visit) {
    frame.Each<SimTransform, SimCollider>().ForEachAmong(
        EntitiesNear(frame, region),
        [&](EntityHandle entity, const SimTransform& transform, const SimCollider& collider) {
            if (!region.Grown(collider.Shape.Reach).Overlaps({transform.Position, transform.Position})) return;
            if (entity == except || !collider.Enabled || !IsOnLayers(collider.Layer, layers)) return;
            visit(ColliderInfo{{.Entity = entity}, nullptr, collider.UserTag, collider.IsTrigger},
                  Solid{collider.Shape, transform.Position, transform.Rotation});
        });
}

}  // namespace romp

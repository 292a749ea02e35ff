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

/// Calls `visit(info, solid)` for the enabled colliders of entities other than `except` on `layers` near `region`.
/// Entities are few and the rules move them at any time, so they are looked at one by one, as they are now.
template <class Visit>
void ForEachEntitySolidIn(const SimFrame& frame, const SimBounds& region, int32_t layers, EntityHandle except,
                          Visit visit) {
    // The first sieve is a square around the region, seen from above. As unsigned numbers, offsets from its corner are
    // too large on either side of it, so one comparison decides.
    const FixedVector2 corner = region.Low.XZ();
    const Fixed side = Max(region.High.X - region.Low.X, region.High.Z - region.Low.Z);
    const auto isNear = [corner, side](const SimTransform& transform, const SimCollider& collider) {
        const Fixed reach = collider.Shape.Reach;
        const FixedVector2 offset = transform.Position.XZ() - corner + FixedVector2{reach, reach};
        return std::max<uint64_t>(offset.X.Raw, offset.Y.Raw) <= static_cast<uint64_t>((side + reach + reach).Raw);
    };
    frame.Each<SimTransform, SimCollider>().Select(
        isNear, [&](EntityHandle entity, const SimTransform& transform, const SimCollider& collider) {
            if (!region.Grown(collider.Shape.Reach).Overlaps({transform.Position, transform.Position})) return;
            if (entity == except || !collider.Enabled || !IsOnLayers(collider.Layer, layers)) return;
            visit(ColliderInfo{{.Entity = entity}, nullptr, collider.UserTag, collider.IsTrigger},
                  Solid{collider.Shape, transform.Position, transform.Rotation});
        });
}

}  // namespace romp

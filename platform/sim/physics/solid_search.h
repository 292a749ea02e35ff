#pragma once

#include <algorithm>
#include <optional>

#include "platform/sim/assets/sim_map.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/physics/sim_collider.h"
#include "platform/sim/physics/static_switches.h"

namespace romp {

/// Calls `visit(info, solid)` for the enabled static colliders on `layers` near `region`. The frame must not change
/// until it returns.
template <class Visit>
void ForEachStaticSolidIn(const SimFrame& frame, const SimBounds& region, int32_t layers, Visit visit) {
    const StaticWorld& world = frame.Map().Statics;
    // Most searches find nothing, so the switches are looked up for the first collider found.
    std::optional<StaticSwitchView> switches;
    world.ForEachSolidIn(region, [&](int32_t index, const Solid& solid) {
        const StaticCollider& collider = world[index];
        if (!IsOnLayers(collider.Layer, layers)) return;
        if (!switches) switches.emplace(frame);
        if (!switches->IsEnabled(index)) return;
        visit(ColliderInfo{{.StaticIndex = index}, &collider, 0, collider.IsTrigger}, solid);
    });
}

/// Whether `point` lies within `reach` of `region` along each axis. `IsSane(region)` must hold, and `reach` be no
/// more than a shape's with its rounding, so that no sum overflows.
constexpr bool IsWithinReach(const SimBounds& region, const FixedVector3& reach, const FixedVector3& point) {
    return region.Low.X - reach.X <= point.X && point.X <= region.High.X + reach.X &&
           region.Low.Z - reach.Z <= point.Z && point.Z <= region.High.Z + reach.Z &&
           region.Low.Y - reach.Y <= point.Y && point.Y <= region.High.Y + reach.Y;
}
constexpr bool IsSane(const SimBounds& region) {
    constexpr Fixed far = Fixed::FromRaw(int64_t{1} << 61);
    constexpr FixedVector3 limit{far, far, far};
    return region.Low == Max(region.Low, -limit) && region.High == Min(region.High, limit);
}

/// Brings the frame's `EntityGrid` up to date with the entities' colliders.
void RefreshGrid(const SimFrame& frame);

/// The frame's `EntityGrid`, up to date with the entities' colliders.
inline const EntityGrid& RefreshedGrid(const SimFrame& frame) {
    if (frame.Each<SimTransform, SimCollider>().AnyMoved()) RefreshGrid(frame);
    return frame.Grid();
}

/// Calls `visit(info, solid)` for the enabled colliders of entities other than `except` on `layers` whose solid's box
/// overlaps `region`, by ascending entity index, with each entity as it is now.
template <class Visit>
void ForEachEntitySolidIn(const SimFrame& frame, const SimBounds& region, int32_t layers, EntityHandle except,
                          Visit visit) {
    const bool isSane = IsSane(region);
    const auto placed = frame.Each<SimTransform, SimCollider>();
    const auto consider = [&](EntityHandle entity, const SimTransform& transform, const SimCollider& collider) {
        if (entity == except || !collider.Enabled || !IsOnLayers(collider.Layer, layers)) return;
        // Most of what the grid finds is passed over here, before its solid is placed. A turned solid's box is rounded,
        // and may stand a little beyond its shape's reach.
        const SimShape& shape = collider.Shape;
        const Fixed rounding = Fixed::FromRaw((shape.Reach.Raw >> 10) + 64);
        const FixedVector3 reach{shape.Spread() + rounding, shape.Reach + rounding, shape.Spread() + rounding};
        if (isSane && !IsWithinReach(region, reach, transform.Position)) return;
        const Solid solid{shape, transform.Position, transform.Rotation};
        if (!solid.Bounds().Overlaps(region)) return;
        visit(ColliderInfo{{.Entity = entity}, nullptr, collider.UserTag, collider.IsTrigger}, solid);
    };
    RefreshedGrid(frame).ForEachNear(region.Low.XZ(), region.High.XZ(),
                                     [&](int word, uint64_t near) { placed.ForEachAmong(word, near, consider); });
}

}  // namespace romp

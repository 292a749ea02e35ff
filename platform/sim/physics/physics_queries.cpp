#include "platform/sim/physics/physics_queries.h"

#include "platform/sim/physics/sim_body.h"
#include "platform/sim/physics/solid_search.h"

namespace romp {
namespace {

/// The box around a long, slanting ray would hold most of the level, so statics are searched a stretch at a time.
constexpr Fixed Stretch = 16;

/// Calls `found(hit)` for each hit. When that shortens `ray`, the search keeps to what is left of it.
template <class Found>
void Trace(const SimFrame& frame, const SimRay& ray, QueryKinds kinds, int32_t layers, Found found) {
    if (ray.Direction == FixedVector3::Zero()) return;
    const auto cast = [&](const ColliderInfo& info, const Solid& solid, Fixed from, Fixed before) {
        if (info.IsTrigger && !IsFlagSet(kinds, QueryKinds::Triggers)) return;
        const std::optional<RayEntry> entry = solid.Cast(ray);
        if (!entry || entry->Distance < from || entry->Distance >= before) return;
        found(SimHit{info, ray.At(entry->Distance), entry->Normal, entry->Distance});
    };
    const auto around = [&](Fixed from, Fixed to) {
        return SimBounds::Between(ray.At(from), ray.At(to)).Grown(0.001_fx);
    };

    for (Fixed from = 0; from <= ray.Length && IsFlagSet(kinds, QueryKinds::Statics); from += Stretch) {
        ForEachStaticSolidIn(
            frame, around(from, Min(from + Stretch, ray.Length)), layers,
            [&](const ColliderInfo& info, const Solid& solid) { cast(info, solid, from, from + Stretch); });
    }
    const SimBounds entityRegion = around(0, ray.Length);
    ForEachEntitySolidIn(frame, entityRegion, layers, {}, [&](const ColliderInfo& info, const Solid& solid) {
        const QueryKinds kind = frame.Has<SimBody>(info.Entity) ? QueryKinds::Dynamics : QueryKinds::Kinematics;
        if (IsFlagSet(kinds, kind)) cast(info, solid, 0, Fixed::MaxValue());
    });
}

SimRay MakeRay(const FixedVector3& origin, const FixedVector3& direction, Fixed length) {
    const bool isUnit = Abs(Dot(direction, direction) - 1) <= Fixed::FromRaw(2) && direction == ClampToWorld(direction);
    return {origin, isUnit ? direction : direction.Normalized(), Clamp(length, 0, WorldLimit)};
}

}  // namespace

std::optional<SimHit> Raycast(const SimFrame& frame, const FixedVector3& origin, const FixedVector3& direction,
                              Fixed length, QueryKinds kinds, int32_t layers) {
    SimRay ray = MakeRay(origin, direction, length);
    std::optional<SimHit> nearest;
    Trace(frame, ray, kinds, layers, [&](const SimHit& hit) {
        nearest = hit;
        ray.Length = hit.Distance;
    });
    return nearest;
}

SimHits RaycastAll(const SimFrame& frame, const FixedVector3& origin, const FixedVector3& direction, Fixed length,
                   QueryKinds kinds, int32_t layers) {
    SimHits hits;
    Trace(frame, MakeRay(origin, direction, length), kinds, layers, [&](const SimHit& hit) { hits.TryAdd(hit); });
    return hits;
}

std::optional<SimHit> Linecast(const SimFrame& frame, const FixedVector3& from, const FixedVector3& to,
                               QueryKinds kinds, int32_t layers) {
    return Raycast(frame, from, to - from, Distance(from, to), kinds, layers);
}

}  // namespace romp

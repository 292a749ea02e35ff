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
    const auto around = [](const FixedVector3& start, const FixedVector3& end) {
        return SimBounds::Between(start, end).Grown(0.001_fx);
    };

    // Each stretch starts where the one before it ended, and the ray's point at 0 is its origin exactly. Most rays
    // are shorter than a stretch, and unless a static shortens one, its entities are searched in the same box.
    FixedVector3 start = ray.Origin;
    SimBounds firstRegion;
    Fixed firstEnd = -1;
    for (Fixed from = 0; from <= ray.Length && IsFlagSet(kinds, QueryKinds::Statics); from += Stretch) {
        const Fixed to = Min(from + Stretch, ray.Length);
        const FixedVector3 end = ray.At(to);
        const SimBounds region = around(start, end);
        if (from == 0) {
            firstRegion = region;
            firstEnd = to;
        }
        ForEachStaticSolidIn(frame, region, layers, [&](const ColliderInfo& info, const Solid& solid) {
            cast(info, solid, from, from + Stretch);
        });
        start = end;
    }
    const SimBounds entityRegion = firstEnd == ray.Length ? firstRegion : around(ray.Origin, ray.At(ray.Length));
    ForEachEntitySolidIn(frame, entityRegion, layers, {}, [&](const ColliderInfo& info, const Solid& solid) {
        const QueryKinds kind = frame.Has<SimBody>(info.Entity) ? QueryKinds::Dynamics : QueryKinds::Kinematics;
        if (IsFlagSet(kinds, kind)) cast(info, solid, 0, Fixed::MaxValue());
    });
}

/// Whether `direction` is within the world and of length 1 to the rounding of a normalised vector. Within the world,
/// each square is below 2^59, so the sum is exact in 64 bits.
inline bool IsUnit(const FixedVector3& direction) {
    const auto inWorld = [](Fixed part) { return Magnitude(part.Raw) <= static_cast<uint64_t>(WorldLimit.Raw); };
    if (!inWorld(direction.X) || !inWorld(direction.Y) || !inWorld(direction.Z)) return false;
    const int64_t squares =
        direction.X.Raw * direction.X.Raw + direction.Y.Raw * direction.Y.Raw + direction.Z.Raw * direction.Z.Raw;
    const int64_t length = (squares + (Fixed::RawOne >> 1)) >> Fixed::FractionBits;
    return Magnitude(length - Fixed::RawOne) <= 2;
}

inline SimRay MakeRay(const FixedVector3& origin, const FixedVector3& direction, Fixed length) {
    return {origin, IsUnit(direction) ? direction : direction.Normalized(), Clamp(length, 0, WorldLimit)};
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

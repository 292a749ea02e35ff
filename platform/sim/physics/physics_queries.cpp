#include "platform/sim/physics/physics_queries.h"

#include "platform/sim/physics/sim_body.h"
#include "platform/sim/physics/solid_search.h"

namespace romp {
namespace {

/// The box around a long, slanting ray would hold most of the level, so statics are searched a stretch at a time.
constexpr Fixed Stretch = 16;

/// The region that a stretch of a ray searches. Inline, since a short ray needs one or two and the call would cost
/// as much as the sums.
[[gnu::always_inline]] inline SimBounds Around(const FixedVector3& start, const FixedVector3& end) {
    return SimBounds::Between(start, end).Grown(0.001_fx);
}

/// Calls `found(info, entry)` for each hit, statics first. When that shortens `ray`, the search keeps to what is left
/// of it.
template <class Found>
void Trace(const SimFrame& frame, const SimRay& ray, QueryKinds kinds, int32_t layers, Found found) {
    if (ray.Direction == FixedVector3::Zero()) return;
    const bool triggers = IsFlagSet(kinds, QueryKinds::Triggers);
    const auto cast = [&](const ColliderInfo& info, const Solid& solid, Fixed from, Fixed before) {
        if (info.IsTrigger && !triggers) return;
        const std::optional<RayEntry> entry = solid.Cast(ray);
        if (entry && from <= entry->Distance && entry->Distance < before) found(info, *entry);
    };

    // Each stretch starts where the one before it ended, and the ray's point at 0 is its origin exactly. Most rays
    // are shorter than a stretch, and unless a static shortens one, its entities are searched in the same box.
    const Fixed firstEnd = Min(Stretch, ray.Length);
    const FixedVector3 firstEndPoint = ray.At(firstEnd);
    SimBounds region = Around(ray.Origin, firstEndPoint);
    if (IsFlagSet(kinds, QueryKinds::Statics)) {
        ForEachStaticSolidIn(frame, region, layers,
                             [&](const ColliderInfo& info, const Solid& solid) { cast(info, solid, 0, Stretch); });
        FixedVector3 start = firstEndPoint;
        for (Fixed from = Stretch; from <= ray.Length; from += Stretch) {
            const FixedVector3 end = ray.At(Min(from + Stretch, ray.Length));
            ForEachStaticSolidIn(frame, Around(start, end), layers, [&](const ColliderInfo& info, const Solid& solid) {
                cast(info, solid, from, from + Stretch);
            });
            start = end;
        }
    }
    // A ray that sees no entities leaves the entity grid as it is: the next search that sees them brings it up to date.
    if (!IsFlagSet(kinds, QueryKinds::Kinematics) && !IsFlagSet(kinds, QueryKinds::Dynamics)) return;
    if (ray.Length != firstEnd) region = Around(ray.Origin, ray.At(ray.Length));
    ForEachEntitySolidIn(frame, region, layers, {}, [&](const ColliderInfo& info, const Solid& solid) {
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
    SimRay ray{origin, direction, Clamp(length, 0, WorldLimit)};
    if (!IsUnit(direction)) ray.Direction = direction.Normalized();
    return ray;
}

}  // namespace

std::optional<SimHit> Raycast(const SimFrame& frame, const FixedVector3& origin, const FixedVector3& direction,
                              Fixed length, QueryKinds kinds, int32_t layers) {
    SimRay ray = MakeRay(origin, direction, length);
    // The nearest so far; the hit is made once, for the one that stays nearest.
    struct Nearest {
        ColliderInfo Info;
        RayEntry Entry;
    };
    std::optional<Nearest> nearest;
    Trace(frame, ray, kinds, layers, [&](const ColliderInfo& info, const RayEntry& entry) {
        nearest.emplace(info, entry);
        ray.Length = entry.Distance;
    });
    if (!nearest) return std::nullopt;
    const RayEntry& entry = nearest->Entry;
    return SimHit{nearest->Info, ray.At(entry.Distance), entry.Normal, entry.Distance};
}

SimHits RaycastAll(const SimFrame& frame, const FixedVector3& origin, const FixedVector3& direction, Fixed length,
                   QueryKinds kinds, int32_t layers) {
    SimHits hits;
    const SimRay ray = MakeRay(origin, direction, length);
    Trace(frame, ray, kinds, layers, [&](const ColliderInfo& info, const RayEntry& entry) {
        hits.TryAdd(SimHit{info, ray.At(entry.Distance), entry.Normal, entry.Distance});
    });
    return hits;
}

std::optional<SimHit> Linecast(const SimFrame& frame, const FixedVector3& from, const FixedVector3& to,
                               QueryKinds kinds, int32_t layers) {
    return Raycast(frame, from, to - from, Distance(from, to), kinds, layers);
}

}  // namespace romp

#include "platform/sim/physics/closest_approach.h"
#include "platform/sim/physics/solid.h"

namespace romp {
namespace {

/// How far along a unit `direction` a line from `start` enters the circle or sphere around the origin.
template <class Vector>
std::optional<Fixed> EnterRound(const Vector& start, const Vector& direction, Fixed radius) {
    const Fixed toNearest = -Dot(start, direction);
    if (toNearest < 0) return std::nullopt;
    const Vector nearest = start + direction * toNearest;
    const Fixed halfChordSquared = radius * radius - Dot(nearest, nearest);
    if (halfChordSquared < 0) return std::nullopt;
    return Max(0, toNearest - Sqrt(halfChordSquared));
}

}  // namespace

std::optional<Contact> SolidCapsule::ContactWith(const SolidCapsule& capsule, Fixed maxGap) const {
    FixedVector3 offset = capsule.Base - Base;
    offset.Y -= Clamp(offset.Y, -capsule.Rise, Rise);
    return ContactAtOffset(offset, Radius + capsule.Radius, maxGap);
}

std::optional<RayEntry> SolidCapsule::Cast(const SimRay& ray) const {
    const auto fromCore = [&](const FixedVector3& local) {
        return FixedVector3{local.X, local.Y - Clamp(local.Y, 0, Rise), local.Z};
    };
    const FixedVector3 start = ray.Origin - Base;
    if (Dot(fromCore(start), fromCore(start)) < Radius * Radius) return std::nullopt;

    // The height at which the ray enters the endless cylinder tells whether it meets the side or an end.
    std::optional<Fixed> distance;
    Fixed height = start.Y;
    if (Rise > 0 && Dot(start.XZ(), start.XZ()) >= Radius * Radius) {
        const FixedVector2 level = ray.Direction.XZ();
        if (level == FixedVector2::Zero()) return std::nullopt;
        const std::optional<Fixed> across = EnterRound(start.XZ(), level.Normalized(), Radius);
        if (!across) return std::nullopt;
        distance = *across / level.Length();
        height += ray.Direction.Y * *distance;
    }
    if (!distance || height < 0 || height > Rise) {
        distance = EnterRound(start - FixedVector3{0, height > 0 ? Rise : 0, 0}, ray.Direction, Radius);
    }
    if (!distance || *distance > ray.Length) return std::nullopt;
    return RayEntry{*distance, fromCore(start + ray.Direction * *distance).Normalized()};
}

}  // namespace romp

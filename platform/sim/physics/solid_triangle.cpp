/*
 * Tests one flat triangle against capsules and rays, from a unit normal and edge directions worked
 * out at construction. Contacts search along the capsule's core for its closest approach, while
 * rays look only at where they cross the plane. Both judge what lies outside an edge by the same
 * measure and tolerance.
 */
#include "platform/sim/physics/closest_approach.h"
#include "platform/sim/physics/solid.h"

namespace romp {
namespace {

/// Covers the rounding of the edges' directions, so that no ray slips between two triangles.
constexpr Fixed Tolerance = 0.002_fx;

}  // namespace

// The factor 1024 does not change the normalized direction, but keeps bits that a small triangle's
// cross product would lose to rounding.
SolidTriangle::SolidTriangle(const std::array<FixedVector3, 3>& corners)
    : corners(corners), normal(Cross((corners[1] - corners[0]) * 1024, corners[2] - corners[0]).Normalized()) {
    for (size_t edge = 0; edge < 3; ++edge)
        edgeDirections[edge] = (corners[(edge + 1) % 3] - corners[edge]).Normalized();
}

SimBounds SolidTriangle::Bounds() const {
    // Grown because a ray may still hit up to the tolerance outside an edge.
    return SimBounds::Between(corners[0], corners[1]).Joined({corners[2], corners[2]}).Grown(Tolerance);
}

// The cross product points out of the triangle whichever way the corners wind, since the normal
// turns with them; inside is negative.
Fixed SolidTriangle::Beyond(size_t edge, const FixedVector3& point) const {
    return Dot(point - corners[edge], Cross(edgeDirections[edge], normal));
}

FixedVector3 SolidTriangle::OffsetTo(const FixedVector3& point) const {
    std::optional<FixedVector3> nearest;
    for (size_t edge = 0; edge < 3; ++edge) {
        if (Beyond(edge, point) <= Tolerance) continue;
        const FixedVector3& along = edgeDirections[edge];
        const FixedVector3 fromCorner = point - corners[edge];
        const Fixed length = Dot(corners[(edge + 1) % 3] - corners[edge], along);
        // With the clamp, a point 6 along an edge of length 4 is measured from the far corner.
        const FixedVector3 offset = fromCorner - along * Clamp(Dot(fromCorner, along), 0, length);
        if (!nearest || Dot(offset, offset) < Dot(*nearest, *nearest)) nearest = offset;
    }
    return nearest ? *nearest : normal * Dot(point - corners[0], normal);
}

std::optional<Contact> SolidTriangle::ContactWith(const SolidCapsule& capsule, Fixed maxGap) const {
    const FixedVector3 offset =
        ClosestApproach(capsule.Base, {0, capsule.Rise, 0}, [&](const FixedVector3& point) { return OffsetTo(point); });
    std::optional<Contact> contact = ContactAtOffset(offset, capsule.Radius, maxGap);
    if (!contact) return contact;

    if (contact->Gap + capsule.Radius > Tolerance) {
        contact->FaceUp = Dot(contact->Normal, normal) < 0 ? -normal.Y : normal.Y;
        return contact;
    }
    // The core passes through the triangle: out on the side where most of it is.
    const FixedVector3 middle = capsule.Base + FixedVector3{0, capsule.Rise / 2, 0} - corners[0];
    const FixedVector3 out = Dot(middle, normal) < 0 ? -normal : normal;
    // The depth of the core's hindmost end, plus the radius: over a level triangle, middle 0.25
    // up, rise 2 and radius 0.5 give 0.25 - 1 - 0.5 = -1.25.
    return Contact{out, Dot(middle, out) - Abs(out.Y) * capsule.Rise / 2 - capsule.Radius, out.Y};
}

std::optional<RayEntry> SolidTriangle::Cast(const SimRay& ray) const {
    const Fixed slope = Dot(ray.Direction, normal);
    const Fixed distance = Dot(corners[0] - ray.Origin, normal) / slope;
    if (slope == 0 || distance < 0 || distance > ray.Length) return std::nullopt;
    for (size_t edge = 0; edge < 3; ++edge) {
        if (Beyond(edge, ray.At(distance)) > Tolerance) return std::nullopt;
    }
    return RayEntry{distance, slope < 0 ? normal : -normal};
}

}  // namespace romp

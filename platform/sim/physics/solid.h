#pragma once

#include <optional>
#include <variant>

#include "platform/sim/math/fixed_quaternion.h"
#include "platform/sim/physics/sim_bounds.h"
#include "platform/sim/physics/sim_shape.h"

namespace romp {

/// How a capsule lies against a solid, at the place where they are closest.
struct Contact {
    FixedVector3 Normal;  ///< Of length 1, from the solid towards the capsule.
    Fixed Gap;            ///< Negative when they overlap.
    Fixed FaceUp;         ///< The Y of the normal of the most level face there. Above `Normal.Y` on a step's edge.
};

struct SimRay {
    FixedVector3 Origin;
    FixedVector3 Direction;  ///< Of length 1.
    Fixed Length;            ///< How far it reaches from the origin, in units.

    /// `Origin + Direction * distance`, to the same rounding. With a direction of length 1 and a distance within the
    /// world, each product fits in 64 bits, so it needs no wide one.
    FixedVector3 At(Fixed distance) const {
        const auto along = [distance](Fixed part) {
            // Unsigned, so that a longer direction wraps instead of overflowing.
            const uint64_t product = static_cast<uint64_t>(part.Raw) * static_cast<uint64_t>(distance.Raw);
            return Fixed::FromRaw(static_cast<int64_t>(product + (Fixed::RawOne >> 1)) >> Fixed::FractionBits);
        };
        return Origin + FixedVector3{along(Direction.X), along(Direction.Y), along(Direction.Z)};
    }
};

/// Where a ray enters a solid.
struct RayEntry {
    Fixed Distance;
    FixedVector3 Normal;
};

/// An upright capsule in the world, or with no `Rise` a sphere. Everything that the physics moves is one, so
/// contacts are needed only between it and each kind of solid.
struct SolidCapsule {
    FixedVector3 Base;  ///< The centre of the lower end.
    Fixed Rise;         ///< From there to the centre of the upper end.
    Fixed Radius;

    SimBounds Bounds() const { return SimBounds{Base, {Base.X, Base.Y + Rise, Base.Z}}.Grown(Radius); }
    std::optional<Contact> ContactWith(const SolidCapsule& capsule, Fixed maxGap) const;
    std::optional<RayEntry> Cast(const SimRay& ray) const;
};

/// A box in the world, at any rotation.
class SolidBox {
public:
    SolidBox(const FixedVector3& center, const FixedQuaternion& rotation, const FixedVector3& halfSize);

    SimBounds Bounds() const;
    std::optional<Contact> ContactWith(const SolidCapsule& capsule, Fixed maxGap) const;
    std::optional<RayEntry> Cast(const SimRay& ray) const;

private:
    FixedVector3 ToLocal(const FixedVector3& direction) const;
    std::optional<RayEntry> CastUpright(const SimRay& ray) const;
    Contact WayOut(const FixedVector3& base, const FixedVector3& top, Fixed radius) const;

    FixedVector3 center;
    FixedVector3 halfSize;
    std::array<FixedVector3, 3> axes;
    bool turned;
};

/// A triangle in the world, solid from both sides.
class SolidTriangle {
public:
    explicit SolidTriangle(const std::array<FixedVector3, 3>& corners);

    SimBounds Bounds() const;
    std::optional<Contact> ContactWith(const SolidCapsule& capsule, Fixed maxGap) const;
    std::optional<RayEntry> Cast(const SimRay& ray) const;
    /// From the triangle's nearest point to `point`.
    FixedVector3 OffsetTo(const FixedVector3& point) const;

private:
    /// How far `point` is beyond an edge, measured in the triangle's plane.
    Fixed Beyond(size_t edge, const FixedVector3& point) const;

    std::array<FixedVector3, 3> corners;
    std::array<FixedVector3, 3> edgeDirections;  ///< From each corner to the next.
    FixedVector3 normal;
};

/// One convex piece of a collider, placed in the world.
class Solid {
public:
    /// `shape` is a box, a sphere or a capsule. A character's capsule, which every search near a crowd meets, is
    /// placed inline.
    Solid(const SimShape& shape, const FixedVector3& position, const FixedQuaternion& rotation)
        : form(shape.Kind == ShapeKind::Capsule ? Form{UprightCapsule(shape, position)}
                                                : Place(shape, position, rotation)) {}
    explicit Solid(const SolidTriangle& triangle) : form(triangle) {}

    SimBounds Bounds() const {
        return std::visit([](const auto& solid) { return solid.Bounds(); }, form);
    }
    /// A capsule or sphere, rather than a box or a triangle.
    bool IsRound() const { return std::holds_alternative<SolidCapsule>(form); }
    /// None if the capsule is further away than `maxGap`.
    std::optional<Contact> ContactWith(const SolidCapsule& capsule, Fixed maxGap) const {
        return std::visit([&](const auto& solid) { return solid.ContactWith(capsule, maxGap); }, form);
    }
    /// None if the ray misses, falls short or starts inside.
    std::optional<RayEntry> Cast(const SimRay& ray) const {
        return std::visit([&](const auto& solid) { return solid.Cast(ray); }, form);
    }

private:
    using Form = std::variant<SolidBox, SolidCapsule, SolidTriangle>;

    /// A capsule stays upright whatever its rotation, and stands on its position.
    static SolidCapsule UprightCapsule(const SimShape& shape, const FixedVector3& position) {
        const Fixed radius = shape.HalfSize.X;
        return {position + FixedVector3{0, radius, 0}, 2 * (shape.HalfSize.Y - radius), radius};
    }
    /// A box or a sphere.
    static Form Place(const SimShape& shape, const FixedVector3& position, const FixedQuaternion& rotation);

    Form form;
};

}  // namespace romp

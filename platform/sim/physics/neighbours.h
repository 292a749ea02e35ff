#pragma once

#include <algorithm>
#include <span>

#include "platform/base/inline_vector.h"
#include "platform/sim/physics/sim_collider.h"

namespace romp {

class SimFrame;

/// Shapes this close count as touching, so that resting on something is a contact in every tick.
inline constexpr Fixed TouchGap = 0.02_fx;
/// An overlap this small is left alone, so that rounding never makes anything at rest tremble.
inline constexpr Fixed OverlapTolerance = 0.001_fx;
/// Nothing that the physics moves is faster, in units per second.
inline constexpr Fixed SpeedLimit = 80;

/// Whether no component of `vector` is further from 0 than `bound`: the quick test of a motion or a change of speed
/// that is plainly short.
constexpr bool IsWithinCube(const FixedVector3& vector, Fixed bound) {
    const auto within = [bound](Fixed component) { return -bound <= component && component <= bound; };
    return within(vector.X) && within(vector.Y) && within(vector.Z);
}

/// Into how many parts to cut a motion so that a round shape cannot pass through the thinnest wall. Inline, since
/// most motions take the first test alone.
inline int CountSubsteps(const FixedVector3& motion, Fixed radius) {
    // Walking covers less than half a radius in a tick: that needs one part, and no division to tell.
    if (radius > 0 && IsWithinCube(motion, radius / 2)) return 1;
    const Fixed longest = Max(Max(Abs(motion.X), Abs(motion.Y)), Abs(motion.Z));
    return std::clamp(CeilToInt(2 * longest / radius), 1, 32);
}

/// How far to measure a box or a triangle from a capsule of `radius` so as to find every contact whose gap is within
/// `TouchGap`. A little further, because a gap is worked out along a rounded normal, and may come out below the
/// distance that decides whether there is a contact; that rounding grows with the distance, which for a box or a
/// triangle is at most the capsule's radius and the gap.
constexpr Fixed TouchReach(Fixed radius) { return TouchGap + Fixed::FromRaw((radius.Raw >> 10) + 64); }

/// A solid near a moving character or ball.
struct Neighbour {
    enum class Role : uint8_t { Obstacle, Ball, Character, Trigger, Ignored };

    Neighbour(const ColliderInfo& collider, const Solid& form, Role acts)
        : Collider(collider), Form(form), Acts(acts) {}

    ColliderInfo Collider;
    const Solid& Form;
    Role Acts;
    bool Reported = false;
    std::optional<Contact> Nearest;  ///< As last measured; none if it was too far away to matter.
};

/// All that one character or ball can meet during one tick: statics first, then entities in their order. It holds
/// the solids as they were, so the rules may change the frame while it is walked.
class Neighbours {
public:
    Neighbours(const SimFrame& frame, const SimBounds& region, EntityHandle self);
    Neighbours(const Neighbours&) = delete;

    /// Brings every `Nearest` up to date for a capsule that has moved, out to `maxGap`, but for boxes and triangles
    /// only out to `flatGap`. A round solid is always measured out to `maxGap`: its contact may lie as far away as its
    /// own radius, and the rounding of the gap grows with that (see `TouchReach`).
    void Measure(const SolidCapsule& capsule, Fixed maxGap, Fixed flatGap);
    void Measure(const SolidCapsule& capsule, Fixed maxGap) { Measure(capsule, maxGap, maxGap); }
    /// Measures the boxes and triangles again out to `flatGap`, where the capsule was last measured. False if they
    /// already were measured that far.
    bool MeasureFlatSidedTo(Fixed flatGap);

    /// The neighbour that overlaps most among those that `counts`; null if none does. Taking the deepest first is
    /// what keeps the edges of a tiled floor from being felt.
    template <class Predicate>
    Neighbour* Deepest(Predicate counts) {
        Neighbour* deepest = nullptr;
        for (Neighbour& neighbour : list) {
            if (!neighbour.Nearest || !counts(neighbour.Acts)) continue;
            if (neighbour.Nearest->Gap < (deepest ? deepest->Nearest->Gap : -OverlapTolerance)) deepest = &neighbour;
        }
        return deepest;
    }

    Neighbour* begin() { return list.begin(); }
    Neighbour* end() { return list.end(); }
    /// The level's colliders among them, each a solid or, for a mesh, several.
    std::span<Neighbour> Statics() { return {list.begin(), list.begin() + firstEntity}; }
    /// The entities' colliders among them, each one solid: only these can walk or roll.
    std::span<Neighbour> Entities() { return {list.begin() + firstEntity, list.end()}; }

private:
    InlineVector<Neighbour, 128> list;
    size_t firstEntity = 0;
    InlineVector<Solid, 64> entitySolids;
    std::optional<SolidCapsule> measured;
    Fixed measuredGap;
    Fixed measuredFlatGap;
};

}  // namespace romp

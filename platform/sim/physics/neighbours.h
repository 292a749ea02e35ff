#pragma once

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

/// Into how many parts to cut a motion so that a round shape cannot pass through the thinnest wall.
int CountSubsteps(const FixedVector3& motion, Fixed radius);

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

    /// Brings every `Nearest` up to date for a capsule that has moved.
    void Measure(const SolidCapsule& capsule, Fixed maxGap);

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

private:
    InlineVector<Neighbour, 128> list;
    InlineVector<Solid, 64> entitySolids;
    std::optional<FixedVector3> measuredAt;
};

}  // namespace romp

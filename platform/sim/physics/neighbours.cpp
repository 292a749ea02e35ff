#include "platform/sim/physics/neighbours.h"

#include <algorithm>

#include "platform/sim/physics/character_mover.h"
#include "platform/sim/physics/sim_body.h"
#include "platform/sim/physics/solid_search.h"

namespace romp {
namespace {

Neighbour::Role RoleOf(const SimFrame& frame, const ColliderInfo& collider) {
    using enum Neighbour::Role;
    if (collider.IsTrigger) return Trigger;
    if (collider.Static) return Obstacle;
    if (frame.Has<CharacterMover>(collider.Entity)) return Character;
    return frame.Has<SimBody>(collider.Entity) ? Ball : Obstacle;
}

}  // namespace

int CountSubsteps(const FixedVector3& motion, Fixed radius) {
    // Walking covers less than half a radius in a tick: that needs one part, and no division to tell.
    if (radius > 0 && IsWithinCube(motion, radius / 2)) return 1;
    const Fixed longest = Max(Max(Abs(motion.X), Abs(motion.Y)), Abs(motion.Z));
    return std::clamp(CeilToInt(2 * longest / radius), 1, 32);
}

Fixed TouchReach(Fixed radius) { return TouchGap + Fixed::FromRaw((radius.Raw >> 10) + 64); }

Neighbours::Neighbours(const SimFrame& frame, const SimBounds& region, EntityHandle self) {
    ForEachStaticSolidIn(frame, region, AllLayers, [&](const ColliderInfo& collider, const Solid& solid) {
        list.TryAdd(collider, solid, RoleOf(frame, collider));
    });
    ForEachEntitySolidIn(frame, region, AllLayers, self, [&](const ColliderInfo& collider, const Solid& solid) {
        if (const Solid* kept = entitySolids.TryAdd(solid)) list.TryAdd(collider, *kept, RoleOf(frame, collider));
    });
}

void Neighbours::Measure(const SolidCapsule& capsule, Fixed maxGap, Fixed flatGap) {
    if (measured && measured->Base == capsule.Base && maxGap <= measuredGap && flatGap <= measuredFlatGap) return;
    measured = capsule;
    measuredGap = maxGap;
    measuredFlatGap = flatGap;
    for (Neighbour& neighbour : list) {
        neighbour.Nearest = neighbour.Form.ContactWith(capsule, neighbour.Form.IsRound() ? maxGap : flatGap);
    }
}

bool Neighbours::MeasureFlatSidedTo(Fixed flatGap) {
    if (!measured || flatGap <= measuredFlatGap) return false;
    measuredFlatGap = flatGap;
    for (Neighbour& neighbour : list) {
        if (!neighbour.Form.IsRound()) neighbour.Nearest = neighbour.Form.ContactWith(*measured, flatGap);
    }
    return true;
}

}  // namespace romp

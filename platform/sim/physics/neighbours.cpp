#include "platform/sim/physics/neighbours.h"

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

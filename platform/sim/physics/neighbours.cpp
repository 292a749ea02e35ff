/*
 * Collects the solids of a region into one list, statics before entities, and keeps each one's
 * nearest contact with a capsule. The constructor settles the list and the roles; the measuring
 * methods then only refresh `Nearest`, remembering the capsule and the gaps so that a repeated
 * request costs nothing.
 */
#include "platform/sim/physics/neighbours.h"

#include "platform/sim/physics/character_mover.h"
#include "platform/sim/physics/sim_body.h"
#include "platform/sim/physics/solid_search.h"

namespace romp {
namespace {

using Role = Neighbour::Role;

Role RoleOfEntity(const SimFrame& frame, const ColliderInfo& collider) {
    // Tested first, so a trigger stays a trigger even on an entity that walks or rolls.
    if (collider.IsTrigger) return Role::Trigger;
    if (frame.Has<CharacterMover>(collider.Entity)) return Role::Character;
    return frame.Has<SimBody>(collider.Entity) ? Role::Ball : Role::Obstacle;
}

}  // namespace

Neighbours::Neighbours(const SimFrame& frame, const SimBounds& region, EntityHandle self) {
    ForEachStaticSolidIn(frame, region, AllLayers, [&](const ColliderInfo& collider, const Solid& solid) {
        // The level's colliders neither walk nor roll.
        list.TryAdd(collider, solid, collider.IsTrigger ? Role::Trigger : Role::Obstacle);
    });
    firstEntity = list.size();
    ForEachEntitySolidIn(frame, region, AllLayers, self, [&](const ColliderInfo& collider, const Solid& solid) {
        // A `Neighbour` only refers to its solid, so the entity's solid is first kept in
        // `entitySolids`; when that has no room, the entity is left out.
        if (const Solid* kept = entitySolids.TryAdd(solid)) list.TryAdd(collider, *kept, RoleOfEntity(frame, collider));
    });
}

void Neighbours::Measure(const SolidCapsule& capsule, Fixed maxGap, Fixed flatGap) {
    // An earlier, wider measurement also serves a narrower request, so `Nearest` may hold gaps
    // beyond `maxGap`.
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

#include "platform/sim/physics/solid_search.h"

namespace romp {

EntitySet EntitiesNear(const SimFrame& frame, const SimBounds& region) {
    EntityGrid& grid = frame.Grid();
    // An entity that has lost its collider may stay filed: the search passes over it, and it is filed again if its
    // index comes back into use.
    MovedEntities moved = frame.TakeMovedEntities();
    if (moved.All) {
        grid.UnfileAll();
        moved.Noted.Words.fill(~uint64_t{0});
    }
    frame.Each<SimTransform, SimCollider>().ForEachAmong(
        moved.Noted, [&](EntityHandle entity, const SimTransform& transform, const SimCollider& collider) {
            grid.File(entity.Index, transform.Position.XZ(), collider.Shape.Reach);
        });
    return grid.Find(region.Low.XZ(), region.High.XZ());
}

}  // namespace romp

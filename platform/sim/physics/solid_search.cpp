#include "platform/sim/physics/solid_search.h"

namespace romp {

void RefreshGrid(const SimFrame& frame) {
    EntityGrid& grid = frame.Grid();
    const auto file = [&grid](EntityHandle entity, const SimTransform& transform, const SimCollider& collider) {
        grid.File(entity.Index, transform.Position.XZ(), collider.Shape.Spread());
    };
    // An entity that has lost its collider may stay filed: searches pass over it, and it is filed afresh if its
    // index comes back into use.
    const auto placed = frame.Each<SimTransform, SimCollider>();
    if (!placed.TakeMoved(file)) {
        grid.UnfileAll();
        for (auto [entity, transform, collider] : placed) file(entity, transform, collider);
    }
}

}  // namespace romp

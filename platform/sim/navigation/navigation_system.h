#pragma once

#include "platform/sim/frame/entity_handle.h"
#include "platform/sim/frame/sim_system.h"
#include "platform/sim/navigation/nav_mesh.h"

namespace romp {

/// Raised once the path finder has moved on, so that its `NextWaypoint` is the one after `Reached`.
struct OnWaypointReached {
    EntityHandle Entity;
    Waypoint Reached;
};

/// Plans the path of every `PathFinder` that needs one, and steers along it.
class NavigationSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace romp

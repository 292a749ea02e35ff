#pragma once

#include <array>

#include "platform/sim/assets/component_prototype.h"
#include "platform/sim/navigation/nav_mesh.h"

namespace romp {

/// Finds an entity's way to a target over the map's navigation mesh. It only advises: the rules do the moving.
struct PathFinder {
    Fixed Speed = 5;
    Fixed ArriveDistance = 0.3_fx;  ///< A waypoint is reached from this near.
    FixedVector3 Velocity;          ///< Level and towards the next waypoint; zero without one.
    FixedVector3 Target;
    bool HasTarget = false;  ///< Until the target is reached.
    bool NeedsPlan = false;
    uint8_t WaypointsLeft = 0;
    std::array<Waypoint, 4> Path;  ///< The next waypoint comes first.

    ROMP_FIELDS(Speed, ArriveDistance, Velocity, Target, HasTarget, NeedsPlan, WaypointsLeft, Path)
    ROMP_PROTOTYPE_FIELDS(Speed, ArriveDistance)

    void SetTarget(const FixedVector3& target) {
        Target = target;
        HasTarget = NeedsPlan = true;
    }
    /// Plans again in the navigation system's next turn, if there is a target.
    void Replan() { NeedsPlan = HasTarget; }

    /// Null when there is none.
    const Waypoint* NextWaypoint() const { return WaypointsLeft > 0 ? &Path.front() : nullptr; }

    bool IsValid() const { return WaypointsLeft <= Path.size(); }
};

}  // namespace romp

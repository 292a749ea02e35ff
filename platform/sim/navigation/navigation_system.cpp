/*
 * Each update carries out a requested plan, takes at most one reached waypoint off the path, then
 * sets a level velocity towards the next. Positions are only read here. A replan asked for on
 * arrival waits for the next update.
 */
#include "platform/sim/navigation/navigation_system.h"

#include <algorithm>

#include "platform/sim/assets/sim_map.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/navigation/path_finder.h"

namespace romp {
namespace {

/// Takes the next waypoint off the path, if it has been reached.
std::optional<Waypoint> Arrive(PathFinder& finder, const FixedVector3& position) {
    const Waypoint* next = finder.NextWaypoint();
    if (!next || Distance(position, next->Position) > finder.ArriveDistance) return std::nullopt;
    // Copied first, since `next` points into the array that the shift overwrites.
    const Waypoint reached = *next;
    std::shift_left(finder.Path.begin(), finder.Path.end(), 1);
    --finder.WaypointsLeft;
    // Cleared before `Replan` reads it, so reaching the target asks for no new plan.
    if (IsFlagSet(reached.Flags, WaypointFlags::Target)) finder.HasTarget = false;
    if (IsFlagSet(reached.Flags, WaypointFlags::ReplanWhenReached)) finder.Replan();
    return reached;
}

}  // namespace

void NavigationSystem::Update(SimFrame& frame) {
    for (auto [entity, transform, finder] : frame.Each<SimTransform, PathFinder>()) {
        // The request is cleared even if the search finds no way, so a failure is not retried
        // every tick.
        if (std::exchange(finder.NeedsPlan, false)) {
            const size_t count = frame.Map().Navigation.FindPath(transform.Position, finder.Target, finder.Path);
            finder.WaypointsLeft = static_cast<uint8_t>(count);
        }
        const std::optional<Waypoint> reached = Arrive(finder, transform.Position);
        const Waypoint* next = finder.NextWaypoint();
        finder.Velocity =
            next ? (next->Position - transform.Position).Flattened().Normalized() * finder.Speed : FixedVector3{};
        if (reached) frame.Raise(OnWaypointReached{entity, *reached});
    }
}

}  // namespace romp

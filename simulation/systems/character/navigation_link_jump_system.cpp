/*
 * Steers a character into a jump when it reaches the start of a navigation link, and has it plan a
 * new path when it reaches the end.
 */
#include "simulation/systems/character/navigation_link_jump_system.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/navigation/path_finder.h"
#include "platform/sim/physics/character_mover.h"

namespace romp {

void NavigationLinkJumpSystem::Handle(SimFrame& frame, const OnWaypointReached& signal) {
    auto* finder = frame.TryGet<PathFinder>(signal.Entity);
    auto* mover = frame.TryGet<CharacterMover>(signal.Entity);
    if (!finder || !mover) return;

    const Waypoint* next = finder->NextWaypoint();
    if (next && IsFlagSet(signal.Reached.Flags, WaypointFlags::LinkStart)) {
        // The direction changes but the speed stays: a velocity of 3 along X becomes 3 along Z
        // when the next waypoint lies that way.
        mover->Velocity = (next->Position - signal.Reached.Position).Normalized() * mover->Velocity.Length();
        mover->Jump(frame);
    }
    if (IsFlagSet(signal.Reached.Flags, WaypointFlags::LinkEnd)) finder->Replan();
}

}  // namespace romp

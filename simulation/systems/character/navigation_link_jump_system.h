#pragma once

#include "platform/sim/frame/sim_system.h"
#include "platform/sim/navigation/navigation_system.h"

namespace romp {

/// Makes a character that follows a path jump across the links of the navigation mesh.
class NavigationLinkJumpSystem final : public SimSystem, public Handles<OnWaypointReached> {
public:
    void Handle(SimFrame& frame, const OnWaypointReached& signal) override;
};

}  // namespace romp

#pragma once

#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/bot_components.h"

namespace romp {

/// What a player does with the controls at one moment.
struct PlayerControls {
    FixedVector2 Direction;  ///< X along the world's X, Y along the world's Z; at most 1 long.
    bool Jump = false;       ///< Held. It is let go between two presses.
    bool Sprint = false;
};

/// Plays a course as a careful player would, along the level's path points. It takes off a whole unit before every edge
/// and never sprints into a jump, so a gap that it clears has room to spare. Respawning is left to its user.
class CourseAutopilot {
public:
    /// At a fork it takes the way with this number.
    explicit CourseAutopilot(int branch = 0) : branch(branch) {}

    /// Ask once a tick, or once a rendered frame.
    PlayerControls Play(const SimFrame& frame, EntityHandle character);

private:
    void UpdateTarget(const SimFrame& frame, EntityHandle character);

    int branch;
    EntityHandle target;
    PathType way = PathType::Common;
    int32_t lastJumpTick = 0;
};

}  // namespace romp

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

/// How a player times their jumps.
struct JumpHabits {
    Fixed TakeOffDistance = 1;  ///< How far before an edge it leaves the ground.
    Fixed AirJumpSpeed = -2;    ///< It jumps again, if there is no ground below, once it rises slower than this.
    /// Zero: it jumps again over any gap. Otherwise it judges by eye at take-off: ground this near ahead, and no higher
    /// than one jump climbs, looks like one jump, and gets one.
    Fixed OneJumpLooks = 0;
};

/// A careful player.
constexpr JumpHabits Careful{};
/// A hasty one: it takes off a unit early, judges gaps by their look, and presses its second jump at the top of the
/// first, where it carries least far.
constexpr JumpHabits Hasty{.TakeOffDistance = 2, .AirJumpSpeed = 0, .OneJumpLooks = 4.5_fx};

/// Plays a course as a player would, along the level's path points. It never sprints into a jump, so a gap that it
/// clears, even with hasty habits, has room to spare. Respawning is left to its user.
class CourseAutopilot {
public:
    /// At a fork it takes the way with this number.
    explicit CourseAutopilot(int branch = 0, JumpHabits habits = Careful) : branch(branch), habits(habits) {}

    /// Ask once a tick, or once a rendered frame.
    PlayerControls Play(const SimFrame& frame, EntityHandle character);

private:
    void UpdateTarget(const SimFrame& frame, EntityHandle character);

    int branch;
    JumpHabits habits;
    EntityHandle target;
    PathType way = PathType::Common;
    int32_t lastJumpTick = 0;
    bool meansToJumpTwice = true;
};

}  // namespace romp

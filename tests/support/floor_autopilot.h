#pragma once

#include <optional>

#include "tests/support/course_autopilot.h"

namespace romp {

/// Plays the falling floor as a slow, simple newcomer would. It walks (never sprints or jumps) onto the nearest tile
/// of its own floor that nobody has stepped on yet, and stays there until the tile has taken its last step; only a
/// reaction time later does it make for the next fresh tile. With no fresh tile left on its floor it takes the least
/// worn one.
class FloorAutopilot {
public:
    /// Ask once a tick, or once a rendered frame.
    PlayerControls Play(const SimFrame& frame, EntityHandle character);

private:
    std::optional<int32_t> ChooseTile(const SimFrame& frame, const FixedVector3& feet) const;

    std::optional<int32_t> target;  ///< The tile it is walking to or standing on, by its place in the tile list.
    bool standing = false;
    int32_t sawLastStepTick = -1;
    FixedVector2 heading;
};

}  // namespace romp

#pragma once

#include <deque>
#include <memory>

#include "platform/sim/frame/simulation.h"
#include "tools/match/random_players.h"

namespace romp {

/// Shows that all of a match's state is in its frame: after each tick it goes back, plays the last ticks again as
/// predicted ones, and compares the outcome. Now and then it goes back through a snapshot instead of a copy.
class RollbackCheck {
public:
    RollbackCheck(Simulation& simulation, int depth);

    /// Runs the tick. Throws `std::runtime_error`, naming the first difference, when the replay differs.
    void Step(SimFrame& frame, const RecordedTick& input);

private:
    struct Past {
        std::unique_ptr<SimFrame> Before;
        RecordedTick Input;
    };

    void Remember(const SimFrame& frame, const RecordedTick& input);

    Simulation& simulation;
    size_t depth;
    std::deque<Past> history;
    std::unique_ptr<SimFrame> replay;
};

}  // namespace romp

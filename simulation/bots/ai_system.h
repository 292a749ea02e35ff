#pragma once

#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Starts each new bot on the level's graph, and runs every bot's state machine once a tick.
/// It runs after the movement rules, so what a bot decides takes effect in the next tick.
class AISystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace romp

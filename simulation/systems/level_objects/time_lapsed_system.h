#pragma once

#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Runs the timers of attack animations, spawners and hazards.
class TimeLapsedSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace romp

#pragma once

#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Runs the timer of each tile that has been stepped on, to its next stage of damage or to its drop.
class FallingFloorSystem final : public SimSystem {
public:
    void OnInit(SimFrame& frame) override;
    void Update(SimFrame& frame) override;
};

}  // namespace romp

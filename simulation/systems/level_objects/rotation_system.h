#pragma once

#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Turns level objects along their curves. Each pass starts from the first orientation, so rounding never adds up.
class RotationSystem final : public SimSystem {
public:
    void OnInit(SimFrame& frame) override;
    void Update(SimFrame& frame) override;
};

}  // namespace romp

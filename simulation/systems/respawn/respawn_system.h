#pragma once

#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Brings characters back to their respawn point, when their player or their bot asks.
class RespawnSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace romp

#pragma once

#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Notices when a character with a path finder lands.
class CheckIsGroundSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace romp

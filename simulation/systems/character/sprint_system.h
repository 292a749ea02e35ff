#pragma once

#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Spends and refills stamina, and sets each character's top speed for its next move.
class SprintSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace romp

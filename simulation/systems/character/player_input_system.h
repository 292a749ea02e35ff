#pragma once

#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Hands each player's input to its character.
class PlayerInputSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace romp

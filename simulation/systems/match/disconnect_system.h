#pragma once

#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Removes the character of a player who stays away, unless a bot has taken it over.
class DisconnectSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace romp

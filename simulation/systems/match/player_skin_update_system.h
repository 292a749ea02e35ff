#pragma once

#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Stores the skin that a player puts on during the match, and tells every client.
class PlayerSkinUpdateSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace romp

#pragma once

#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Moves each follower with its target, and around it as the target turns.
class TransformFollowSystem final : public SimSystem {
public:
    void OnInit(SimFrame& frame) override;
    void Update(SimFrame& frame) override;
};

}  // namespace romp

#pragma once

#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Runs the level's timed spawners, which keep a number of entities alive.
class EntitySpawnSystem final : public SimSystem {
public:
    void OnInit(SimFrame& frame) override;
    void Update(SimFrame& frame) override;
};

}  // namespace romp

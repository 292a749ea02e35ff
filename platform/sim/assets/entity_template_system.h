#pragma once

#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Creates the map's entities when it initialises, in the map's order.
class EntityTemplateSystem final : public SimSystem {
public:
    void OnInit(SimFrame& frame) override;
};

}  // namespace romp

#pragma once

#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Tells the client when a character starts to fall fast and when that fall ends.
class CharacterEventsSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace romp

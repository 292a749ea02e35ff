#pragma once

#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Pulls a character up onto a ledge that it finds at chest height just in front of it.
class UpSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace romp

#pragma once

#include "platform/sim/frame/sim_system.h"

namespace romp {

struct SystemSetup {
    /// The same 48 systems for every match and mode; those of other modes switch themselves off when they initialise.
    static SystemList CreateSystems();
};

}  // namespace romp

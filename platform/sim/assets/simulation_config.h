#pragma once

#include "platform/base/json.h"
#include "platform/sim/math/fixed_vector.h"

namespace romp {

/// The tick and physics settings of a match.
struct SimulationConfig {
    int32_t TickRate = 60;            ///< Ticks per second.
    FixedVector3 Gravity{0, -20, 0};  ///< Of dynamic bodies, in units per second squared.

    ROMP_FIELDS(TickRate, Gravity)

    void Validate(const Json& json) const {
        if (TickRate < 1 || TickRate > 240) json.At("TickRate").Fail("must be from 1 to 240");
    }
};

}  // namespace romp

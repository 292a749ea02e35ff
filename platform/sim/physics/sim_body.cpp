/*
 * Checks a ball's settings, reporting a bad mass or restitution at its own field and the other
 * three at the whole object.
 */
#include "platform/sim/physics/sim_body.h"

#include "platform/base/json.h"

namespace romp {

void SimBody::Validate(const Json& json) const {
    if (Mass <= 0) json.At("Mass").Fail("must be above 0");
    if (Restitution < 0 || Restitution > 1) json.At("Restitution").Fail("must be 0 to 1");
    if (Friction < 0 || RollingResistance < 0 || Drag < 0) {
        json.Fail("Friction, RollingResistance and Drag must not be negative");
    }
}

}  // namespace romp

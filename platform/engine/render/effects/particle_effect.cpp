/*
 * Rejects sprays that would leave the pool no colour to pick, or a lifetime of zero to divide an
 * age by.
 */
#include "platform/engine/render/effects/particle_effect.h"

#include "platform/base/json.h"

namespace romp {

void ParticleSpray::Validate(const Json& json) const {
    if (Colors.empty()) json.At("Colors").Fail("needs at least one colour");
    if (Lifetime.x <= 0 || Lifetime.y <= 0) json.At("Lifetime").Fail("must be above zero");
    if (Rate < 0 || Rate > 1000) json.At("Rate").Fail("must be from 0 to 1000");
}

}  // namespace romp

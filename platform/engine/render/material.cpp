/*
 * Rejects a material whose PatternSize is zero or negative, reporting it at that field.
 */
#include "platform/engine/render/material.h"

#include "platform/base/json.h"

namespace romp {

void Material::Validate(const Json& json) const {
    if (PatternSize <= 0) json.At("PatternSize").Fail("must be above zero");
}

}  // namespace romp

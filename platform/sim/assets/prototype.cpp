/*
 * Maps a prototype's reference to the entity created for it.
 */
#include "platform/sim/assets/prototype.h"

#include "platform/base/log.h"

namespace romp {

EntityHandle ResolveMapEntity(EntityHandle reference, MaterializationContext context) {
    if (!reference) return {};
    // References count from one: Index 3 takes `context[2]`.
    const size_t place = static_cast<size_t>(reference.Index) - 1;
    if (place < context.size()) return context[place];
    Log::Error("A prototype refers to map entity {}, which does not exist", place);
    return {};
}

}  // namespace romp

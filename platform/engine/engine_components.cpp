#include "platform/engine/engine_components.h"

#include "platform/engine/scene/component_registry.h"

namespace romp {

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace romp

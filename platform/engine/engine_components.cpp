#include "platform/engine/engine_components.h"

#include "platform/engine/audio/sound_source.h"
#include "platform/engine/scene/component_registry.h"

namespace romp {

void RegisterEngineComponents(ComponentRegistry& registry) { RegisterSoundComponents(registry); }

}  // namespace romp

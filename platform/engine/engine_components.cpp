/*
 * Fills a registry with the engine layer's components by passing it to the render, sound and UI
 * registration functions in turn.
 */
#include "platform/engine/engine_components.h"

#include "platform/engine/audio/sound_source.h"
#include "platform/engine/render/render_components.h"
#include "platform/engine/scene/component_registry.h"
#include "platform/engine/ui/ui_components.h"

namespace romp {

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterRenderComponents(registry);
    RegisterSoundComponents(registry);
    RegisterUiComponents(registry);
}

}  // namespace romp

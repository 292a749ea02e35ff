#include "client/front_end/front_end_components.h"

#include "client/front_end/loading/scene_loader.h"
#include "client/front_end/menu/application_manager.h"
#include "client/front_end/menu/ui_main.h"
#include "client/front_end/screens/screen_components.h"
#include "platform/engine/scene/component_registry.h"

namespace romp {

void RegisterFrontEndComponents(ComponentRegistry& registry) {
    RegisterScreenComponents(registry);
    registry.Add<ApplicationManager>();
    registry.Add<UIMain>();
    registry.Add<SceneLoader>();
}

}  // namespace romp

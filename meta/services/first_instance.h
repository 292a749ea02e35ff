#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/scene_manager.h"

namespace romp {

/// For the OnCreate of a manager that lasts for the whole run. The first becomes `instance` and is kept across scenes;
/// a later one destroys its own object, and gets false.
template <class Manager>
bool BecomeLastingInstance(Manager& manager, Ref<Manager>& instance) {
    if (instance) {
        manager.Object().Destroy();
        return false;
    }
    instance = manager;
    Scenes().KeepAcrossScenes(manager.Object());
    return true;
}

/// The same for one that goes with its scene. A later one removes only its own component.
template <class Manager>
bool BecomeSceneInstance(Manager& manager, Ref<Manager>& instance) {
    if (instance) {
        manager.Destroy();
        return false;
    }
    instance = manager;
    return true;
}

}  // namespace romp

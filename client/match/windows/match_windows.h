#pragma once

#include "platform/base/observer_list.h"
#include "platform/engine/scene/per_engine.h"
#include "platform/engine/scene/scene_object.h"

namespace romp {

/// Raised with a window of the match that has just opened.
inline PerEngine<ObserverList<SceneObject&>> OnMatchWindowOpened;

/// Activates a window of the match and frees the pointer for it.
void OpenMatchWindow(SceneObject& window);

/// Deactivates it, and gives the pointer back to the camera unless another window still needs it.
void CloseMatchWindow(SceneObject& window);

bool IsMatchWindowOpen();

}  // namespace romp

#pragma once

#include "platform/engine/scene/scene_object.h"

namespace romp {

/// Activates a window of the match and frees the pointer for it.
void OpenMatchWindow(SceneObject& window);

/// Deactivates it, and gives the pointer back to the camera unless another window still needs it.
void CloseMatchWindow(SceneObject& window);

}  // namespace romp

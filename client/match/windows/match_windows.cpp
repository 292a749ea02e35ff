#include "client/match/windows/match_windows.h"

#include <vector>

#include "platform/engine/input/input_state.h"
#include "platform/engine/scene/per_engine.h"

namespace romp {
namespace {

PerEngine<std::vector<Ref<SceneObject>>> OpenWindows;

}  // namespace

void OpenMatchWindow(SceneObject& window) {
    OpenWindows().emplace_back(window);
    UserInput().SetPointerLocked(false);
    window.SetActive(true);
}

void CloseMatchWindow(SceneObject& window) {
    std::erase_if(OpenWindows(), [&](const Ref<SceneObject>& open) { return !open || open == &window; });
    if (OpenWindows().empty()) UserInput().SetPointerLocked(true);
    window.SetActive(false);
}

}  // namespace romp

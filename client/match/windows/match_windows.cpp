/*
 * Tracks the open match windows, so that the pointer is locked again only when the last one
 * closes.
 */
#include "client/match/windows/match_windows.h"

#include <algorithm>
#include <vector>

#include "platform/engine/input/input_state.h"

namespace romp {
namespace {

PerEngine<std::vector<Ref<SceneObject>>> OpenWindows;

}  // namespace

void OpenMatchWindow(SceneObject& window) {
    OpenWindows().emplace_back(window);
    UserInput().SetPointerLocked(false);
    window.SetActive(true);
    // Raised last, so that listeners find the window active and already counted as open.
    OnMatchWindowOpened().Raise(window);
}

void CloseMatchWindow(SceneObject& window) {
    // Entries whose object is gone are dropped too, as they would keep the list from becoming
    // empty and the pointer from being locked.
    std::erase_if(OpenWindows(), [&](const Ref<SceneObject>& open) { return !open || open == &window; });
    if (OpenWindows().empty()) UserInput().SetPointerLocked(true);
    window.SetActive(false);
}

bool IsMatchWindowOpen() {
    return std::ranges::any_of(OpenWindows(), [](const Ref<SceneObject>& open) { return open.Get() != nullptr; });
}

}  // namespace romp

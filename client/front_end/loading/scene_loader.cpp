/*
 * Polls a background load at a fixed interval and holds the scene back until a set delay after it
 * is ready.
 */
#include "client/front_end/loading/scene_loader.h"

#include <algorithm>

namespace romp {

Routine SceneLoader::Load(std::string sceneName, LoadMode mode) {
    const std::shared_ptr<SceneLoad> load = Scenes().Load(std::move(sceneName), mode);
    load->AllowActivation = false;
    // The wait comes before the test, so even a scene that is ready at once gets one progress
    // report.
    do {
        co_await Seconds(checkDelay / 1000.0);
        OnProgressUpdated.Raise(std::clamp(load->Progress() / SceneLoad::ReadyProgress, 0.0f, 1.0f));
    } while (load->Progress() < SceneLoad::ReadyProgress);

    co_await Seconds(progressbarDelay / 1000.0);
    load->AllowActivation = true;
    OnSceneLoaded.Raise();
}

}  // namespace romp

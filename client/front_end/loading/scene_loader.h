#pragma once

#include "platform/engine/scene/scene_manager.h"

namespace romp {

/// Loads a scene in the background, says how far it is, and opens it a moment after it is ready.
class SceneLoader final : public Component {
public:
    ObserverList<float> OnProgressUpdated;  ///< 0 to 1.
    /// The scene opens at the start of the next frame.
    ObserverList<> OnSceneLoaded;

    void LoadSceneAsync(const std::string& sceneName, LoadMode mode) { StartRoutine(Load(sceneName, mode)); }
    void LoadScene(const std::string& sceneName, LoadMode mode) { LoadSceneAsync(sceneName, mode); }

    ROMP_FIELDS(checkDelay, progressbarDelay)

private:
    Routine Load(std::string sceneName, LoadMode mode);

    int checkDelay = 100;        ///< Milliseconds between two looks at the progress.
    int progressbarDelay = 500;  ///< Milliseconds from ready to open.
};

}  // namespace romp

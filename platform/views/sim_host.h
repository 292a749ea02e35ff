#pragma once

#include <memory>
#include <string>

#include "platform/engine/scene/engine_service.h"
#include "platform/runner/sim_runner.h"

namespace romp {

class SceneLoad;

/// Gives the app's one runner its time, and sees to it that a run's level is on the screen.
class SimHost final : public EngineService {
public:
    /// Adds the service and the view components to the current engine, and makes each level loadable as the scene of
    /// its name. The model must outlive the engine.
    static void Install(const SimModel& model);
    static SimHost& Current();

    explicit SimHost(const SimModel& model) : Model(model) {}

    const SimModel& Model;
    /// Start it and shut it down through the host.
    SimRunner Runner;

    /// The scene that a run had to load has opened.
    ObserverList<> OnLevelSceneLoaded;

    /// Unless the level's scene is open, it is loaded beside the others and becomes the active one. The game does not
    /// start before that, so the scene's components see all of it. Throws what `CreateSimulation` throws.
    void Start(const std::string& clientId, RunParameters parameters);
    /// Also unloads the scene that the run loaded.
    void Shutdown();

    void Run(FramePhase phase) override;

private:
    void ShowLevel(const std::string& name);
    void DropLevelScene();

    std::string sceneName;
    std::shared_ptr<SceneLoad> sceneLoad;  ///< None unless the scene is the run's own.
    Subscription sceneOpening;
};

/// The current engine's runner. Its frames are null while there is no game.
inline SimRunner& DefaultRunner() { return SimHost::Current().Runner; }

}  // namespace romp

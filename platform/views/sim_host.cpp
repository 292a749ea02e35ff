/*
 * Puts the simulation's runner into the engine and keeps the scene of a run's level loaded. Start
 * wraps the simulation's factory so that the level is shown once a simulation has named it. Run
 * then holds the runner back until that scene has loaded. Shutdown stops the runner first and then
 * drops the scene.
 */
#include "platform/views/sim_host.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/scene/component_registry.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/sim/frame/simulation.h"
#include "platform/views/level_scene.h"
#include "platform/views/level_view.h"
#include "platform/views/map_object_view.h"

namespace romp {

void SimHost::Install(const SimModel& model) {
    Engine& engine = Engine::Current();
    engine.AddService(std::make_unique<SimHost>(model));
    engine.Components().Add<LevelView>();
    engine.Components().Add<MapObjectView>();
    engine.Components().Add<SimEntityView>();
    Scenes().AddSource([](const std::string& name) -> std::optional<Json> {
        // A name that is no level gives nullopt instead of an error.
        if (std::ranges::count(AssetDatabase::LevelNames(Assets().Files()), name) == 0) return std::nullopt;
        return DescribeLevelScene(Assets().Load<ViewedLevel>(name)->Map());
    });
}

SimHost& SimHost::Current() { return Engine::Current().Service<SimHost>(); }

void SimHost::Start(const std::string& clientId, RunParameters parameters) {
    // Ends an earlier run first, so that its scene does not stay beside the new one.
    Shutdown();
    // Online the relay has the last word on the configuration, so the level is known only from the simulation.
    parameters.CreateSimulation = [this, create = std::move(parameters.CreateSimulation)](ByteView config,
                                                                                          int players) {
        // If this throws, ShowLevel is not reached and no scene is loaded.
        std::unique_ptr<Simulation> simulation = create(config, players);
        ShowLevel(simulation->Assets().Map().Name);
        return simulation;
    };
    Runner.Start(clientId, std::move(parameters));
}

void SimHost::Shutdown() {
    Runner.Shutdown();
    DropLevelScene();
}

void SimHost::Run(FramePhase phase) {
    // Without a load of the run's own the runner advances at once. Frames spent loading are not
    // passed on, so the game does not have to catch up on them.
    if (phase == FramePhase::BeforeUpdate && (!sceneLoad || sceneLoad->IsDone())) Runner.Update(FrameTime().Delta);
}

void SimHost::ShowLevel(const std::string& name) {
    // Another simulation of the same level keeps the scene and any load still under way.
    if (name == sceneName) return;
    DropLevelScene();
    sceneName = name;
    // The scene was open before the run, so sceneLoad stays null and DropLevelScene will leave it
    // open.
    if (Scenes().IsOpen(name)) return;
    sceneLoad = Scenes().Load(name, LoadMode::Additive);
    sceneOpening = sceneLoad->OnOpened.Subscribe([this] { OnLevelSceneLoaded.Raise(); });
}

void SimHost::DropLevelScene() {
    // Both members are cleared first, so a second call finds nothing to do. Cancel is for a load
    // still under way, Unload for a scene that has opened.
    const std::string name = std::exchange(sceneName, {});
    if (const auto load = std::exchange(sceneLoad, nullptr)) {
        load->Cancel();
        Scenes().Unload(name);
    }
}

}  // namespace romp

/*
 * Handles the way out of a match, and its connection while the app is paused. With a connected
 * client, Disconnect hands over to UIMain; otherwise it shuts the simulation down and loads the
 * menu scene itself. A component created online holds its own share of the client, and switches
 * the fallback acknowledgements on and off with each pause and resume.
 */
#include "client/match/entry/connection_manager.h"

#include "client/front_end/menu/ui_main.h"
#include "platform/base/log.h"
#include "platform/engine/input/input_state.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/views/sim_host.h"

namespace romp {
namespace {

// Weak, so that it expires once nobody holds the load any longer and Disconnect may load the menu
// again.
PerEngine<std::weak_ptr<SceneLoad>> menuLoad;

}  // namespace

void ConnectionManager::Disconnect() {
    if (UIMain::ConnectedClient()) return UIMain::Disconnect();
    // A failed shutdown is only logged, so the player still gets to the menu.
    try {
        SimHost::Current().Shutdown();
    } catch (const std::exception& error) {
        Log::Warning("Failed to shut the runner down: {}", error.what());
    }
    // A second press while the menu is on its way must not open it twice.
    if (!menuLoad().expired()) return;
    const std::shared_ptr<SceneLoad> load = Scenes().Load(MenuScene);
    load->OnFailed = [](std::string_view error) {
        Log::Error("An error occurred while loading the menu scene: {}", error);
    };
    menuLoad() = load;
}

void ConnectionManager::OnCreate() {
    if (UIMain::ConnectedClient()) keptAlive = UIMain::Client();
}

void ConnectionManager::OnPause(bool paused) {
    if (!keptAlive) return;
    if (paused) {
        Log::Info("Game collapsed");
        keptAlive->StartFallbackAcknowledgements();
    } else {
        Log::Info("Game expanded");
        keptAlive->StopFallbackAcknowledgements();
    }
}

void ConnectionManager::OnDestroy() {
    // Covers a component that is destroyed while paused and gets no resume call.
    if (keptAlive) keptAlive->StopFallbackAcknowledgements();
    UserInput().SetPointerLocked(false);
}

}  // namespace romp

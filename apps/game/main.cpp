/*
 * Hands RunApp a title, the menu scene and a function that adds the painters and installs the game
 * with its network access.
 */
#include "client/front_end/menu/ui_main.h"
#include "client/game_setup.h"
#include "platform/engine/engine.h"
#include "platform/engine/host/data_folder.h"
#include "platform/engine/host/run_app.h"
#include "platform/engine/render/gl/world_painter.h"
#include "platform/engine/ui/screen_painter.h"
#include "platform/net/transport/udp_network.h"

int main() {
    using namespace romp;

    // Captured by reference and handed on to NetworkAccess, so it lives here, where it outlasts
    // RunApp.
    UdpNetwork network;
    const auto setUp = [&network](Engine& engine) {
        WorldPainter& world = engine.AddService(std::make_unique<WorldPainter>());
        engine.AddService(std::make_unique<ScreenPainter>(world));

        const UserKey key = UserKey::LoadOrCreate(DataFolder() + "/user.key");
        InstallGame(engine, std::make_unique<NetworkAccess>(network, key, ServerFromEnvironment()), DataFolder());
    };
    return RunApp({"Romp", MenuScene, setUp});
}

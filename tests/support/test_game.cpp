/*
 * Installs the whole game on a test engine and ties its frames to a server's when there is one.
 * `Step` then steps the server, whose frame event steps this game and the others subscribed to it.
 * Without a server the game moves its own empty internet and engine.
 */
#include "tests/support/test_game.h"

#include "client/front_end/menu/ui_main.h"
#include "client/game_setup.h"
#include "meta/customisation/screens/free_skin_screens.h"
#include "meta/progression/screens/ui_daily_modal.h"
#include "tests/support/meta_app.h"

namespace romp {
namespace {

class OfferCloser final : public EngineService {
    void Run(FramePhase phase) override {
        if (phase != FramePhase::Follow) return;
        if (auto* daily = Scenes().Find<UIDailyModal>()) daily->Object().SetActive(false);
        if (auto* freeSkin = Scenes().Find<UIFreeSkinModal>()) freeSkin->Object().SetActive(false);
    }
};

}  // namespace

TestGame::TestGame(const TestGameOptions& options)
    : TestMachine{options.Server},
      TestEngine{options.Data ? options.Data->File("preferences.db") : "", options.RandomSeed},
      DataFolder{(options.Data ? *options.Data : ownFolder).Path()},
      server{options.Server} {
    // The key is kept in the data folder, so a game restarted on the same folder is the same user.
    const UserKey key = UserKey::LoadOrCreate(DataFolder + "/user.key");
    Network& network = options.RealNetwork ? *options.RealNetwork : Net;
    InstallGame(Get(), std::make_unique<NetworkAccess>(network, key, options.Address), DataFolder);
    if (options.ClosesOffers) Get().AddService(std::make_unique<OfferCloser>());
    if (server)
        steppingWithServer = server->OnFrame.Subscribe([this] {
            // Names the base's `Step` because the override would step the server again, without
            // end. A paused game misses the frame while the server's time goes on.
            if (!Get().IsPaused()) TestEngine::Step();
        });
}

void TestGame::Launch() {
    Get().MakeCurrent();
    Get().Start(MenuScene);
    Step();
}

void TestGame::LaunchToMenu() {
    // Must be added before `Launch` starts the engine.
    Files.Add("settings/remote_config.json", R"({"tutorial_auto_start": false})");
    Launch();
}

std::vector<std::string> TestGame::Events() {
    Get().MakeCurrent();
    return ReportedEvents(DataFolder);
}

void TestGame::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (server) {
            server->Step();
        } else {
            emptyInternet.Advance(TestServer::FrameTime);
            TestEngine::Step();
        }
    }
    // Stepping the server may have left another game's engine current.
    Get().MakeCurrent();
}

}  // namespace romp

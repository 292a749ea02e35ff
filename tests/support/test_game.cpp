#include "tests/support/test_game.h"

#include "client/front_end/menu/ui_main.h"
#include "client/game_setup.h"

namespace romp {

TestGame::TestGame(const TestGameOptions& options)
    : TestMachine{options.Server},
      TestEngine{options.Data ? options.Data->File("preferences.db") : "", options.RandomSeed},
      server{options.Server} {
    const UserKey key = options.Data ? UserKey::LoadOrCreate(options.Data->File("user.key")) : UserKey::Generate();
    InstallGame(Get(), std::make_unique<NetworkAccess>(Net, key));
    if (server) steppingWithServer = server->OnFrame.Subscribe([this] { TestEngine::Step(); });
}

void TestGame::Launch() {
    Get().MakeCurrent();
    Get().Start(MenuScene);
    Step();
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
    Get().MakeCurrent();
}

}  // namespace romp

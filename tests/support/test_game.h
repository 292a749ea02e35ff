#pragma once

#include "platform/net/transport/user_key.h"
#include "tests/support/screen_driver.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_server.h"

namespace romp {

struct TestGameOptions {
    /// The server whose internet it is on; with none, every server is unreachable.
    TestServer* Server = nullptr;
    /// Two games that are given the same folder in turn are one installation, restarted. With none, nothing is kept.
    const TemporaryFolder* Data = nullptr;
    std::uint64_t RandomSeed = 1;
    /// Shuts the daily bonus and the free skin, which open by themselves over the menu, before they are seen.
    bool ClosesOffers = true;
    /// In place of the server's internet: a real network, and the server's `host:port` on it. The game still steps
    /// with the others on `Server`, which then serves only as their common beat.
    Network* RealNetwork = nullptr;
    std::string Address;
};

namespace detail {
/// A base of TestGame, so that it outlives the engine.
struct TestMachine {
    explicit TestMachine(TestServer* server) : Net{server ? server->Internet : emptyInternet} {}

    TemporaryFolder ownFolder;
    MemoryInternet emptyInternet;
    MemoryNetwork Net;  ///< Unplug it, or make it poor.
};
}  // namespace detail

/// The whole game as the `romp` program installs it, with no window and in virtual time.
///
/// Stepping a game on a server steps the server and its other games too, so that all share one time.
class TestGame : public detail::TestMachine, public TestEngine {
public:
    explicit TestGame(const TestGameOptions& options = {});

    const std::string DataFolder;
    ScreenDriver Screen{*this};

    /// Starts the app as the program does. Change `Files` and the preferences before this.
    void Launch();
    /// The same, with the automatic start of the tutorial switched off.
    void LaunchToMenu();

    /// What it has reported to analytics; see ReportedEvents.
    std::vector<std::string> Events();

    void Step(int frames = 1) override;

private:
    TestServer* server;
    Subscription steppingWithServer;
};

}  // namespace romp

// Three whole games and a server over real UDP on loopback, each game behind a poor link of its own. They run in real
// time, since the server and the links do, so the tests are disabled: `./test --all` runs the short ones, and the
// whole match and the course are run by hand.

#include <thread>

#include "bench/impair/dial_via.h"
#include "bench/impair/impairing_proxy.h"
#include "client/match/characters/player_view_provider.h"
#include "client/match/windows/match_windows.h"
#include "platform/net/transport/udp_network.h"
#include "platform/sim/bots/bot_agent.h"
#include "platform/sim/frame/sim_transform.h"
#include "simulation/model/globals.h"
#include "tests/client/front_end/menu_game.h"
#include "tests/end_to_end/played_game.h"
#include "tests/support/checksum_log.h"

namespace romp {
namespace {

using namespace std::chrono_literals;

/// 300 ms round trip, ±50 ms, with 20% lost each way, 1% doubled and 1% overtaken.
constexpr Impairment BadLink{
    .Delay = 150ms, .Jitter = 25ms, .LossPercent = 20, .DuplicatePercent = 1, .ReorderPercent = 1};

/// The real server, on a thread of its own, and the beat to which the games take their frames.
class UdpVenue {
public:
    UdpVenue() {
        beat.Server.reset();
        // The games' frames keep pace with the network's time, in which the server and the links live.
        pacing = beat.OnFrame.Subscribe([this] {
            next = std::max(next + FrameTime, std::chrono::steady_clock::now() - 4 * FrameTime);
            std::this_thread::sleep_until(next);
        });
    }

    std::string Address() const { return fmt::format("127.0.0.1:{}", server.Port()); }

    UdpNetwork Network;
    TestServer beat;

private:
    static constexpr std::chrono::steady_clock::duration FrameTime = TestServer::FrameTime;

    NetServer server{Network, {.Address = "127.0.0.1:0"}};
    std::jthread serving{[this](const std::stop_token& stop) { server.Run([&] { return !stop.stop_requested(); }); }};
    Subscription pacing;
    std::chrono::steady_clock::time_point next = std::chrono::steady_clock::now();
};

/// A game's own poor link, made before the game and kept until after it.
struct FarLink {
    FarLink(UdpVenue& venue, const Impairment& link, uint64_t seed)
        : Link{std::make_unique<ImpairingProxy>(
              ProxyOptions{.Server = venue.Address(), .ToServer = link, .ToClient = link, .Seed = seed})},
          Dialling{venue.Network, venue.Address(), Link->Address()} {}

    std::unique_ptr<ImpairingProxy> Link;
    /// The game dials the proxy and logs in to the server that it means, as it would across a real poor link.
    DialVia Dialling;
};

/// A game behind a link of its own.
class FarGame : public FarLink, public MenuGame {
public:
    FarGame(UdpVenue& venue, const Impairment& link, uint64_t seed)
        : FarLink{venue, link, seed},
          MenuGame{{.Server = &venue.beat, .RandomSeed = seed, .RealNetwork = &Dialling, .Address = venue.Address()},
                   LevelSet::Shipped} {}

    const SimFrame& Frame() {
        Get().MakeCurrent();
        return *DefaultRunner().Verified();
    }

    bool IsInMatch() {
        Get().MakeCurrent();
        return Screen.IsShown("GamePanel") && DefaultRunner().HasGame() && DefaultRunner().Verified();
    }

    bool ShowsResult() { return Screen.IsShown("WinScreen") || Screen.IsShown("LoseScreen"); }

    EntityHandle Character() {
        Get().MakeCurrent();
        PlayerView* view = The<PlayerViewProvider>().PlayerView();
        return view ? view->Entity() : EntityHandle{};
    }

    /// Runs along the course, and answers the windows that a fall or a checkpoint opens.
    void RunTheCourse() {
        Get().MakeCurrent();
        if (ShowsResult()) return PlayedGame::Use({});
        if (IsMatchWindowOpen()) {
            PlayedGame::Use({});
            for (const char* button : {"RespawnButton", "KeepRunningButton", "DenySkinButton"}) {
                if (Screen.CanPress(button)) Screen.Press(button);
            }
            return;
        }
        PlayedGame::Use(pilot.Play(*DefaultRunner().Predicted(), Character()));
    }

private:
    CourseAutopilot pilot;
};

class OverAPoorLink : public testing::Test {
protected:
    void TearDown() override {
        for (const auto& game : games) EXPECT_THAT(game->Logged.Errors, testing::IsEmpty());
    }

    /// All three in one room of `level`, with the controls in their hands.
    void Gather(const std::string& level) {
        for (auto& game : games) {
            game->Get().MakeCurrent();
            checksums.Watch(DefaultRunner());
        }
        for (size_t index = 0; index < games.size(); ++index) {
            ASSERT_NO_FATAL_FAILURE(games[index]->EnterRoom(fmt::format("Player{}", index), level));
        }
        ASSERT_TRUE(games[0]->RunUntil([&] { return games[0]->Screen.CanPress("StartButton"); }));
        games[0]->Screen.Press("StartButton");
        ASSERT_TRUE(games[0]->RunUntil(
            [&] {
                return std::ranges::all_of(games, [](auto& game) {
                    return game->IsInMatch() && game->Character() && MatchState(game->Frame()) == GameState::Running;
                });
            },
            90));
    }

    /// Plays until every game shows its result (the finish of a course, the whistle of a match), and fails as soon as
    /// any leaves the match or a player is taken over by a bot, which is how the others see a drop.
    void PlayToTheResult(
        double seconds, const std::function<void(FarGame&)>& play = [](FarGame&) {}) {
        std::vector<EntityHandle> characters;
        for (auto& game : games) characters.push_back(game->Character());
        std::string dropped;
        const auto ended = [&] {
            for (size_t index = 0; index < games.size(); ++index) {
                FarGame* game = games[index].get();
                if (!game->IsInMatch()) dropped = fmt::format("player {} left the match", index);
                for (const EntityHandle character : characters) {
                    if (game->IsInMatch() && game->Frame().Has<BotAgent>(character))
                        dropped = "a bot took over a player";
                }
                if (dropped.empty()) play(*game);
            }
            return !dropped.empty() || std::ranges::all_of(games, [](auto& game) { return game->ShowsResult(); });
        };
        ASSERT_TRUE(games[0]->RunUntil(ended, seconds)) << "the match did not end";
        EXPECT_EQ(dropped, "");
        for (auto& game : games) EXPECT_EQ(game->Reported("checksum_error"), 0);
    }

    void ExpectTheWhistle() {
        for (auto& game : games) EXPECT_EQ(MatchState(game->Frame()), GameState::Ended);
    }

    UdpVenue venue;
    ChecksumLog checksums;
    std::vector<std::unique_ptr<FarGame>> games = [this] {
        std::vector<std::unique_ptr<FarGame>> made;
        for (uint64_t seed = 1; seed <= 3; ++seed) made.push_back(std::make_unique<FarGame>(venue, BadLink, seed));
        return made;
    }();
};

TEST_F(OverAPoorLink, DISABLED_ThreePlayAShortSoccerMatchToTheEnd) {
    // A match of 30 s in place of two minutes, the same for every peer.
    std::string stadium = ShippedAssets().Read("levels/L3_Stadium.json");
    const std::string whole = R"("GameDuration": 120)";
    ASSERT_NE(stadium.find(whole), std::string::npos);
    stadium.replace(stadium.find(whole), whole.size(), R"("GameDuration": 30)");
    for (auto& game : games) game->Files.Add("levels/L3_Stadium.json", stadium);

    ASSERT_NO_FATAL_FAILURE(Gather("L3_Stadium"));
    ASSERT_NO_FATAL_FAILURE(PlayToTheResult(60));
    ExpectTheWhistle();
}

TEST_F(OverAPoorLink, DISABLED_ThreePlayAWholeSoccerMatchToTheEnd) {
    ASSERT_NO_FATAL_FAILURE(Gather("L3_Stadium"));
    ASSERT_NO_FATAL_FAILURE(PlayToTheResult(150));
    ExpectTheWhistle();
}

TEST_F(OverAPoorLink, DISABLED_ThreeRunACourseToTheEnd) {
    ASSERT_NO_FATAL_FAILURE(Gather("L1_Meadow"));
    PlayToTheResult(600, [](FarGame& game) { game.RunTheCourse(); });
}

TEST_F(OverAPoorLink, DISABLED_OneDarkForFiveSecondsComesBackHavingOnlyStoodStill) {
    ASSERT_NO_FATAL_FAILURE(Gather("L3_Stadium"));
    FarGame& seen = *games[0];
    FarGame& dark = *games[2];
    const EntityHandle character = dark.Character();
    const auto shownAt = [&] { return seen.Frame().Get<SimTransform>(character).Position; };

    // It goes dark at a run. The others see it stop once its last input has run out, not run on in the dark.
    dark.Get().MakeCurrent();
    dark.Hold(Key::W);
    seen.RunFor(0.5);
    dark.Link->Darken(5s);
    seen.RunFor(1.5);
    const FixedVector3 stopped = shownAt();
    seen.RunFor(3);
    EXPECT_FALSE(seen.Frame().Has<BotAgent>(character));
    EXPECT_LT((shownAt() - stopped).Length(), 0.5_fx);

    // Back in the light, it catches up, and runs on for the others too.
    ASSERT_TRUE(
        seen.RunUntil([&] { return dark.IsInMatch() && dark.Frame().Number() + 30 > seen.Frame().Number(); }, 10));
    EXPECT_TRUE(seen.RunUntil([&] { return (shownAt() - stopped).Length() > 2; }, 5));
    dark.Get().MakeCurrent();
    dark.Release(Key::W);
    EXPECT_TRUE(dark.IsInMatch());
    EXPECT_FALSE(seen.Frame().Has<BotAgent>(character));
}

TEST_F(OverAPoorLink, DISABLED_OneDarkForFifteenSecondsIsDroppedAndToldWhy) {
    ASSERT_NO_FATAL_FAILURE(Gather("L3_Stadium"));
    FarGame& seen = *games[0];
    FarGame& dark = *games[2];
    const EntityHandle character = dark.Character();

    dark.Link->Darken(15s);
    ASSERT_TRUE(seen.RunUntil([&] { return seen.Frame().Has<BotAgent>(character); }, 15));
    bool offeredFirst = false;
    ASSERT_TRUE(seen.RunUntil(
        [&] {
            offeredFirst = offeredFirst || dark.Screen.CanPress("PlayButton");
            return dark.Screen.IsShown("DialogWindow");
        },
        15));
    EXPECT_FALSE(offeredFirst) << "the menu came before the reason";
    EXPECT_EQ(dark.Screen.TextOf("DialogWindow/Title"), "Disconnected");
    EXPECT_EQ(dark.Screen.TextOf("DialogWindow/Message"),
              "The connection was lost: nothing arrived for several seconds.");
    EXPECT_TRUE(seen.IsInMatch());
}

}  // namespace
}  // namespace romp

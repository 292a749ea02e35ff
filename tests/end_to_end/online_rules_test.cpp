// The game's own rules, played through the relay over a poor link.

#include <gtest/gtest.h>

#include <deque>

#include "platform/sim/bots/bot_agent.h"
#include "platform/sim/frame/sim_transform.h"
#include "simulation/match_factory.h"
#include "simulation/model/commands.h"
#include "simulation/model/events.h"
#include "simulation/model/globals.h"
#include "simulation/model/runtime_player.h"
#include "tests/support/checksum_log.h"
#include "tests/support/mode_levels.h"
#include "tests/support/test_client.h"

namespace romp {
namespace {

using namespace std::chrono_literals;

/// Joins as the game does, then wanders about the place where it started, jumps, and respawns.
class Wanderer : public TestClient {
public:
    Wanderer(TestServer& server, int seed) : TestClient{server, PoorLink}, random{seed} {
        listening.push_back(Runner.OnGameStarted.Subscribe(this, &Wanderer::Introduce));
        listening.push_back(Runner.OnPollInput.Subscribe(this, &Wanderer::Steer));
        // Only confirmed deaths are answered, so a death that was merely predicted sends no
        // respawn command.
        listening.push_back(Runner.Events.Subscribe(this, &Wanderer::OnDeath, EventStage::Confirmed));
        listening.push_back(Runner.Events.Subscribe<EventOnChangeSkin>([this](const auto&) { ++SkinChangesHeard; }));
    }

    PlayerSlot Slot() const { return Runner.LocalPlayers().front(); }

    EntityHandle Character() const { return CharacterOf(*Runner.Verified(), Slot()); }

    int SkinChangesHeard = 0;

private:
    // The spawn command carries nothing but the slot, so the player data, which names the
    // character's template, is sent ahead of it.
    void Introduce() {
        Runner.SendPlayerData(Slot(),
                              RuntimePlayer{AssetRef<EntityTemplate>::FromName("PlayerCharacter"), "Tester", "{}"});
        Runner.SendCommand(CommandSpawnPlayerCharacter{Slot()});
        Runner.SendCommand(CommandPlayerIsReady{Slot()});
    }

    void Steer(InputRequest& request) {
        // There is no transform until the character exists. Until then, and between two choices,
        // the last input is simply sent again.
        const auto* transform = Runner.Predicted()->TryGet<SimTransform>(Character());
        if (transform && random.Next(0, 30) == 0) {
            // The first position is kept for good, so goals stay within about nine units of it on
            // each axis. From a home of (10, 0) an offset of (-9, 3) gives the goal (1, 3);
            // measuring from the current place would let the player drift away.
            if (!home) home = transform->Position.XZ();
            const FixedVector2 goal = *home + FixedVector2{random.Next(-9, 10), random.Next(-9, 10)};
            input = Input::Holding(static_cast<InputButtons>(random.Next(0, 4)),
                                   (goal - transform->Position.XZ()).Normalized());
        }
        request.SetInput(input);
    }

    void OnDeath(const EventOnEntityDeath& event) {
        // Each client hears of all deaths but answers for its own character, or a single death
        // would bring a respawn command from every player.
        if (event.Entity == Character()) Runner.SendCommand(CommandRespawnEntity{event.Entity});
    }

    SimRandom random;
    Input input;
    std::optional<FixedVector2> home;
    std::vector<Subscription> listening;
};

struct OnlineMatch {
    OnlineMatch(const std::string& levelName, int playerCount) {
        const RuntimeConfig config{.Seed = 5, .Map = AssetRef<SimMap>::FromName(levelName)};
        Parameters.Config = RuntimeConfig::ToByteArray(config);
        // The level is loaded once, here, and shared by the simulations of all players; each then
        // reads the seed and map from the config bytes.
        Parameters.CreateSimulation = [level = LoadLevel(AssetsWithModeLevels(), config.Map)](ByteView bytes,
                                                                                              int count) {
            return CreateSimulation(RuntimeConfig::FromByteArray(bytes).value(), level, count);
        };
        // Everyone is in the room before anyone starts a run. The two seconds after that give the
        // characters time to spawn.
        for (int count = 0; count < playerCount; ++count) Enter();
        for (Wanderer& player : Players) player.StartRun(Parameters);
        Server.Run(2s);
    }

    Wanderer& Enter() {
        // The size is read before the player is added, so seeds run 0, 1, 2 and so on, and each
        // wanders differently but repeatably. The caller still has to start the run.
        Wanderer& player = Players.emplace_back(Server, static_cast<int>(Players.size()));
        EXPECT_TRUE(player.EnterAnyRoom());
        Checksums.Watch(player.Runner);
        return player;
    }

    TestServer Server;
    RunParameters Parameters;
    // A deque leaves its elements in place as it grows. The subscriptions hold each player's
    // address, and tests keep references across Enter(), which a vector could invalidate.
    std::deque<Wanderer> Players;
    ChecksumLog Checksums;
};

struct SixPlayersOnline : testing::TestWithParam<std::string> {
    static void Play(int seconds) {
        OnlineMatch match{GetParam(), MaxPlayers};
        for (int second = 0; second < seconds; ++second) {
            for (Wanderer& player : match.Players)
                player.Runner.SendCommand(CommandChangeSkin{player.Slot(), std::to_string(second)});
            match.Server.Run(1s);
        }
        // Gives the last second's commands time to reach everyone before they are counted.
        match.Server.Run(2s);

        for (const Wanderer& player : match.Players) {
            EXPECT_GT(player.VerifiedTick(), seconds * 60);
            EXPECT_TRUE(player.Character());
            // Each client hears the changes of all players, its own included: 12 seconds with six
            // players make 72. A lost or doubled command changes the count.
            EXPECT_EQ(player.SkinChangesHeard, seconds * MaxPlayers);
            // Skins are numbered by second, so after 12 seconds the last is "11". Any other value
            // means that the final command was lost or overtaken.
            EXPECT_EQ(player.Runner.Verified()->GetPlayerData<RuntimePlayer>(player.Slot())->BodyId,
                      std::to_string(seconds - 1));
        }
    }
};

TEST_P(SixPlayersOnline, AgreeInEveryTickAndLoseNoCommand) { Play(12); }

// Too slow for every day; ./test --all runs it.
TEST_P(SixPlayersOnline, DISABLED_ForFiveMinutes) { Play(300); }

// The level's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryLevel, SixPlayersOnline,
                         testing::ValuesIn(AssetDatabase::LevelNames(AssetsWithModeLevels())),
                         [](const auto& level) { return level.param; });

TEST(OnlineRules, ABotTakesOverFromADroppedPlayerWhoComesBackWithASnapshot) {
    OnlineMatch match{"SmallPitch", 2};
    Wanderer& dropped = match.Players[1];
    const EntityHandle character = dropped.Character();

    dropped.Machine.Unplugged = true;
    match.Server.Run(ConnectionTimeout + 1s);
    ASSERT_EQ(dropped.Disconnected, DisconnectCause::TimedOut);
    EXPECT_TRUE(match.Players[0].Runner.Verified()->Has<BotAgent>(character));

    RunParameters resuming = match.Parameters;
    // The frame and its tick are taken before the shutdown below, while the runner still has the
    // match, and must belong together.
    resuming.FrameData = dropped.Runner.Verified()->Serialize();
    resuming.InitialFrame = dropped.VerifiedTick();
    dropped.Runner.Shutdown();
    dropped.Machine.Unplugged = false;
    ASSERT_TRUE(dropped.AwaitRoom(dropped.Client->ReconnectAndRejoin()));
    dropped.StartRun(resuming);
    match.Server.Run(5s);

    // Asserted first, because Character() reads the verified frame without a check.
    ASSERT_TRUE(dropped.Runner.HasGame());
    EXPECT_TRUE(dropped.Character());
    EXPECT_TRUE(dropped.Runner.Verified()->Has<BotAgent>(character));
}

TEST(OnlineRules, ALatecomerReplaysTheMatchAndJoinsIn) {
    OnlineMatch match{"SmallFloor", 2};
    match.Server.Run(20s);

    Wanderer& late = match.Enter();
    // No frame is handed over, unlike in a rejoin, so the newcomer starts at the beginning and has
    // three seconds to catch up on some 22.
    late.StartRun(match.Parameters);
    match.Server.Run(3s);

    ASSERT_TRUE(late.Runner.HasGame());
    EXPECT_TRUE(late.Character());
}

}  // namespace
}  // namespace romp

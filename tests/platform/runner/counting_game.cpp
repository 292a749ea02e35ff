/*
 * Implements a tiny game whose whole state is a score for each player, so that tests can read off
 * what a runner did. The model's ApplyInput stores a player's step in the scores, and
 * CountingSystem adds it to the sum and judges commands as it updates. Parameters packs the seed
 * into the config, from which CreateSimulation takes it back. CountingPlayer plays the client's
 * part through two subscriptions on the runner.
 */
#include "tests/platform/runner/counting_game.h"

#include "platform/base/asset_source.h"
#include "platform/sim/frame/model_builder.h"
#include "platform/sim/frame/player_connection_system.h"

namespace romp {
namespace {

using Game = CountingGame;

class CountingSystem final : public SimSystem, public Handles<OnPlayerDisconnected> {
    void Update(SimFrame& frame) override {
        for (int slot = 0; slot < frame.PlayerCount(); ++slot) {
            const PlayerSlot player = PlayerSlot::FromIndex(slot);
            Game::Score& score = frame.Global<Game::Scores>().Of[slot];
            score.Sum += score.Step;
            if (score.Step != 0) frame.Events().Raise(Game::EventStepped{{}, player, score.Sum});

            const auto* command = frame.GetPlayerCommand<Game::CommandCount>(player);
            if (!command) continue;
            // After commands 1 and 2 only number 3 is sound. A 2 or a 4 counts as bad and leaves 3
            // as the number expected; so does any command before the player's data.
            const bool sound = frame.GetPlayerData<Game::PlayerData>(player) && command->Number == score.Commands + 1;
            ++(sound ? score.Commands : score.BadCommands);
            // Raised for bad commands too, so observers see each one that arrives.
            frame.Events().Raise(Game::EventCounted{{}, player, command->Number});
        }
    }

    void Handle(SimFrame& frame, const OnPlayerDisconnected& signal) override {
        ++frame.Global<Game::Scores>().Of[signal.Player.Index()].Disconnects;
    }
};

SimModel BuildModel() {
    SimModel model = ModelBuilder{}.AddGlobals<Game::Scores>().Model;
    model.Commands.Add<Game::CommandCount>();
    model.ApplyInput = [](SimFrame& frame, int slot, ByteView input) {
        // Input that cannot be decoded counts as a step of 0, not as a repeat of the last step.
        frame.Global<Game::Scores>().Of[slot].Step = Decode<Game::Input>(input).value_or(Game::Input{}).Step;
    };
    return model;
}

std::unique_ptr<Simulation> CreateSimulation(ByteView config, int playerCount) {
    // Built on the first call and shared by the simulations made after it.
    static const SimModel model = BuildModel();
    MemoryAssetSource files;
    files.Add("levels/Empty.json", R"({"objects": []})");
    SystemList systems;
    systems.push_back(std::make_unique<PlayerConnectionSystem>());
    systems.push_back(std::make_unique<CountingSystem>());
    const MatchSetup setup{.Seed = Decode<int32_t>(config).value(), .PlayerCount = playerCount};
    return std::make_unique<Simulation>(model, AssetDatabase::Load(model, files, AssetRef<SimMap>::FromName("Empty")),
                                        std::move(systems), setup);
}

}  // namespace

RunParameters CountingGame::Parameters(int32_t seed) {
    return {.Config = *Encode(seed, sizeof seed), .CreateSimulation = CreateSimulation};
}

CountingPlayer::CountingPlayer(SimRunner& runner)
    : started{runner.OnGameStarted.Subscribe([&runner] {
          for (const PlayerSlot player : runner.LocalPlayers())
              runner.SendPlayerData(player, Game::PlayerData{"Tester"});
      })},
      polled{runner.OnPollInput.Subscribe([this](InputRequest& request) {
          // Reads the fields at each request, so a test can change them between updates. The
          // captured pointer means that the player has to stay where it was made.
          request.SetInput(Game::Input{Step, AimX, AimY});
      })} {}

}  // namespace romp

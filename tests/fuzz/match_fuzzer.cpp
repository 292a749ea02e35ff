// Feeds a running match everything that a peer or a stored snapshot can: input, commands, player data, frames.

#include "platform/base/asset_source.h"
#include "simulation/match_factory.h"
#include "tests/fuzz/fuzzer.h"
#include "tools/match/random_players.h"

namespace romp {
namespace {

/// A shipped level a few seconds into its match.
struct RunningMatch {
    explicit RunningMatch(const std::string& level)
        : Rules(CreateSimulation({.Map = AssetRef<SimMap>::FromName(level)}, ShippedAssets())),
          Start(Rules->CreateFrame()),
          Frame(Rules->CreateFrame()) {
        RandomPlayers players{2, 1};
        while (Start->Number() < 240) Rules->Step(*Start, players.Play(*Start).View());
    }

    std::unique_ptr<Simulation> Rules;
    std::unique_ptr<SimFrame> Start;
    std::unique_ptr<SimFrame> Frame;
};

RunningMatch& MatchNumber(size_t number) {
    static std::vector<RunningMatch> matches = [] {
        const std::vector<std::string> levels = AssetDatabase::LevelNames(ShippedAssets());
        return std::vector<RunningMatch>(levels.begin(), levels.end());
    }();
    return matches[number % matches.size()];
}

/// The first two bytes say where in the frame's snapshot the others go.
void RestoreDamaged(SimFrame& frame, ByteView damage) {
    if (damage.size() < 3) return;
    Bytes snapshot = frame.Serialize();
    const size_t at = (damage[0] << 8 | damage[1]) % snapshot.size();
    std::copy_n(damage.begin() + 2, std::min(damage.size() - 2, snapshot.size() - at), snapshot.begin() + at);
    if (frame.Deserialize(snapshot)) Require(frame.Serialize() == snapshot);
}

}  // namespace

void Fuzz(ByteView input) {
    if (input.empty()) return;
    RuntimeConfig::FromByteArray(input);

    RunningMatch& match = MatchNumber(input[0]);
    input = input.subspan(1);
    match.Frame->CopyFrom(*match.Start);

    FuzzStep step;
    for (int count = 0; count < 30 && step.TakeFrom(input); ++count) {
        TickInput tick;
        SlotInput& sender = tick[step.Choice >> 7];
        sender.Flags = InputFlags::Repeatable;
        switch (step.Choice % 4) {
            case 0: sender.Input = step.Content; break;
            case 1: sender.Command = step.Content; break;
            case 2: sender.PlayerData = step.Content; break;
            default: RestoreDamaged(*match.Frame, step.Content);
        }
        match.Rules->Step(*match.Frame, tick);
    }
}

}  // namespace romp

#include <benchmark/benchmark.h>

#include "platform/base/asset_source.h"
#include "simulation/match_factory.h"
#include "tools/match/random_players.h"

namespace romp {
namespace {

/// Replays the first minute of a match of six random players over and over, so that choosing their input is not timed.
void LevelTick(benchmark::State& state, const std::string& level) {
    const auto simulation = CreateSimulation({.Seed = 1, .Map = AssetRef<SimMap>::FromName(level)}, ShippedAssets());
    const auto start = simulation->CreateFrame();
    const auto frame = simulation->CreateFrame();
    RandomPlayers players{MaxPlayers, 1};
    std::vector<RecordedTick> inputs;
    while (inputs.size() < 3600) simulation->Step(*frame, inputs.emplace_back(players.Play(*frame)).View());

    for (auto _ : state) {
        if (frame->Number() == std::ssize(inputs)) frame->CopyFrom(*start);
        simulation->Step(*frame, inputs[frame->Number()].View());
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const std::string& level : AssetDatabase::LevelNames(ShippedAssets())) {
        benchmark::RegisterBenchmark(("LevelTick/" + level).c_str(), LevelTick, level)->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
}  // namespace romp

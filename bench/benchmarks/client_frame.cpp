/*
 * Registers one benchmark for each shipped level, which steps a TestGame and builds the draw lists
 * of its world and screens. Starting the level and running its first half second happen before the
 * timed loop, and the two lists are reused from frame to frame.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/ui/canvas_system.h"
#include "platform/engine/ui/draw/ui_draw_list.h"
#include "platform/sim/assets/asset_database.h"
#include "tests/support/test_game.h"

namespace romp {
namespace {

// A fixed count makes each run cover equally many frames, so that the peaks can be compared. The
// library would otherwise choose its own.
constexpr int Frames = 1200;

/// The whole game's frame without GL, from the fly-over on. The counters are the world's peaks.
void ClientFrame(benchmark::State& state, const std::string& level) {
    Log::Mute();
    TestGame game;
    game.Get().Start(level);
    game.RunFor(0.5);

    DrawList world;
    UiDrawList screens;
    int drawCalls = 0;
    int triangles = 0;
    for (auto _ : state) {
        game.Step();
        CurrentStage().Build(world);
        Canvases().Paint(screens);
        drawCalls = std::max(drawCalls, world.DrawCalls());
        triangles = std::max(triangles, world.Triangles());
    }
    state.counters["draw_calls"] = drawCalls;
    state.counters["triangles"] = triangles;
}

// The level names are known only at run time, so a lambda registers them during static
// initialisation. The variable exists to run it.
[[maybe_unused]] const bool registered = [] {
    for (const std::string& level : AssetDatabase::LevelNames(ShippedAssets())) {
        benchmark::RegisterBenchmark(("ClientFrame/" + level).c_str(), ClientFrame, level)
            ->Iterations(Frames)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
}  // namespace romp

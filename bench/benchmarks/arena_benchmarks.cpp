/*
 * Times ticks, frame copies, checksums and rollbacks on an Arena. Each benchmark builds its arena,
 * warm-up included, before the timed loop begins. The tick variants share TimeTicks, which also
 * counts allocations and rejects the result if the arena is no longer lively at the end.
 */
#include <benchmark/benchmark.h>

#include "bench/benchmarks/allocation_count.h"
#include "bench/benchmarks/arena.h"

namespace romp {
namespace {

void TimeTicks(benchmark::State& state, ArenaSize size) {
    Arena arena{size};
    int64_t allocations = 0;
    for (auto _ : state) {
        // The count runs on from the warm-up, so only the difference across the tick is added.
        const int64_t before = AllocationCount();
        arena.Tick();
        allocations += AllocationCount() - before;
    }
    // A plain counter, so it shows the total over the iterations and not an average.
    state.counters["allocations"] = static_cast<double>(allocations);
    if (!arena.IsLively()) state.SkipWithError("the arena has broken down, so its time means nothing");
}

void ArenaTick(benchmark::State& state) { TimeTicks(state, {}); }

void ArenaTick64(benchmark::State& state) { TimeTicks(state, {.Characters = 64}); }

void ArenaTickWideFloor(benchmark::State& state) { TimeTicks(state, {.TilesPerSide = 64}); }

void ArenaCopy(benchmark::State& state) {
    Arena arena;
    const std::unique_ptr<SimFrame> copy = arena.CopyFrame();
    for (auto _ : state) {
        copy->CopyFrom(arena.Frame());
        // Makes the compiler assume that the copied memory is read, so that it cannot drop the
        // copy.
        benchmark::ClobberMemory();
    }
}

void ArenaChecksum(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) benchmark::DoNotOptimize(arena.Frame().Checksum());
}

/// The restored frame moves on by a tick each time, as in a match, or the processor would learn the ten by heart.
void ArenaRollback10(benchmark::State& state) {
    Arena arena;
    const std::unique_ptr<SimFrame> verified = arena.CopyFrame();
    for (auto _ : state) {
        arena.Frame().CopyFrom(*verified);
        arena.Tick();
        // Saved after the first of the ten ticks. An iteration that restores the state after 600
        // ticks saves the one after 601 and ends at 610.
        verified->CopyFrom(arena.Frame());
        for (int tick = 1; tick < 10; ++tick) arena.Tick();
    }
}

BENCHMARK(ArenaTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(ArenaTick64)->Unit(benchmark::kMicrosecond);
BENCHMARK(ArenaTickWideFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(ArenaCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(ArenaChecksum)->Unit(benchmark::kMicrosecond);
BENCHMARK(ArenaRollback10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace romp

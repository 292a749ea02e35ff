/*
 * Turns frame time into whole ticks and runs each at once as verified. Inputs are polled and
 * submissions queued per player, and GatherTick joins them into the tick that Verify steps.
 */
#include "platform/runner/local_run.h"

#include <algorithm>

#include "platform/sim/assets/simulation_config.h"

namespace romp {
namespace {

/// After a longer frame the game carries on where it was, rather than playing on without its player.
constexpr float LongestFrameSeconds = 0.25f;

}  // namespace

LocalRun::LocalRun(RunCallbacks& listeners, const RunParameters& parameters) : MatchRun{listeners} {
    Use(parameters.CreateSimulation(parameters.Config, parameters.PlayerCount));
    for (int slot = 0; slot < std::min(parameters.LocalPlayerCount, parameters.PlayerCount); ++slot) {
        AddLocalPlayer(PlayerSlot::FromIndex(slot));
    }
}

void LocalRun::Advance(float seconds) {
    // The remainder carries over: at 30 ticks a second, 0.4 left over plus a frame of 0.05 seconds
    // makes 1.9, so one tick runs and 0.9 becomes the fraction.
    dueTicks += double{std::clamp(seconds, 0.0f, LongestFrameSeconds)} * simulation->Config().TickRate;
    for (; dueTicks >= 1; --dueTicks) {
        const RelayedTick tick = GatherTick();
        previous->CopyFrom(*verified);
        Verify(tick);
    }
    fraction = static_cast<float>(dueTicks);
}

void LocalRun::Submit(PlayerSlot player, Submission submission) {
    submissions[player.Index()].push_back(std::move(submission));
}

RelayedTick LocalRun::GatherTick() {
    RelayedTick tick{.Tick = verified->Number() + 1};
    for (const PlayerSlot player : LocalPlayers()) {
        RelayedSlot& slot = tick.Slots[player.Index()] = {.Present = true, .Input = PollInput(player, tick.Tick)};
        std::deque<Submission>& waiting = submissions[player.Index()];
        // A tick carries at most one submission per player; the others wait in order for later
        // ticks.
        if (waiting.empty()) continue;
        slot.Submitted = std::move(waiting.front());
        waiting.pop_front();
    }
    return tick;
}

}  // namespace romp

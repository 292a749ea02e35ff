/*
 * Steps the real frame, then replays the remembered ticks on a second frame and compares
 * checksums. The history holds the state before each of the last ticks together with its input, so
 * its oldest entry is where the replay starts.
 */
#include "tools/match/rollback_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace romp {
namespace {

constexpr int32_t SnapshotInterval = 16;

std::string FirstDifference(const std::string& expected, const std::string& actual) {
    const size_t at = std::ranges::mismatch(expected, actual).in1 - expected.begin();
    // Finds the start of the differing line. For "a\nbc" and "a\nbd" the mismatch is at 3 and the
    // line starts at 2. With no earlier newline, npos + 1 wraps round to 0.
    const size_t start = at == 0 ? 0 : expected.rfind('\n', at - 1) + 1;
    const auto lineOf = [start](const std::string& text) { return text.substr(start, text.find('\n', start) - start); };
    return fmt::format("\n  first:  {}\n  replay: {}", lineOf(expected), lineOf(actual));
}

}  // namespace

RollbackCheck::RollbackCheck(Simulation& simulation, int depth)
    : simulation(simulation), depth(depth), replay(simulation.CreateFrame()) {}

void RollbackCheck::Step(SimFrame& frame, const RecordedTick& input) {
    // Must come before the step, since the history needs the state that this input was applied to.
    Remember(frame, input);
    simulation.Step(frame, input.View());

    const SimFrame& oldest = *history.front().Before;
    if (frame.Number() % SnapshotInterval != 0) {
        replay->CopyFrom(oldest);
    } else if (!replay->Deserialize(oldest.Serialize())) {
        throw std::runtime_error(fmt::format("The snapshot of tick {} was refused", oldest.Number()));
    }
    // At depth 3, tick 10 replays 8, 9 and 10 from the state after 7.
    for (const Past& past : history) simulation.Step(*replay, past.Input.View(), /*verified=*/false);

    if (replay->Checksum() == frame.Checksum()) return;
    throw std::runtime_error(fmt::format("The replay differs at tick {}:{}", frame.Number(),
                                         FirstDifference(frame.Print(), replay->Print())));
}

void RollbackCheck::Remember(const SimFrame& frame, const RecordedTick& input) {
    std::unique_ptr<SimFrame> before;
    if (history.size() < depth) {
        before = simulation.CreateFrame();
    } else {
        // Once the history is full, the oldest frame is reused for the newest state.
        before = std::move(history.front().Before);
        history.pop_front();
    }
    before->CopyFrom(frame);
    history.push_back({std::move(before), input});
}

}  // namespace romp

#pragma once

#include <deque>

#include "platform/runner/match_run.h"
#include "platform/runner/run_parameters.h"

namespace romp {

/// A match on this device alone. Every tick is verified as it runs, so the predicted frame is the verified one.
class LocalRun final : public MatchRun {
public:
    LocalRun(RunCallbacks& listeners, const RunParameters& parameters);

    const SimFrame& Predicted() const override { return *verified; }

private:
    bool Prepare() override { return true; }
    void Advance(float seconds) override;
    void Submit(PlayerSlot player, Submission submission) override;
    RelayedTick GatherTick();

    std::array<std::deque<Submission>, MaxPlayers> submissions;
    double dueTicks = 0;
};

}  // namespace romp

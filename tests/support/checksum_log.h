#pragma once

#include <gtest/gtest.h>

#include <map>

#include "platform/runner/sim_runner.h"
#include "platform/sim/frame/sim_frame.h"

namespace romp {

/// Fails the test, once, when two of the runners that it watches differ in a verified tick.
class ChecksumLog {
public:
    void Watch(SimRunner& runner) {
        watching.push_back(runner.OnTickVerified.Subscribe([this](const SimFrame& frame) {
            const uint64_t checksum = frame.Checksum();
            if (checksums.try_emplace(frame.Number(), checksum).first->second == checksum) return;
            ADD_FAILURE() << "Two peers differ in tick " << frame.Number();
            Stop();
        }));
    }

    void Stop() { watching.clear(); }
    /// For another match, whose ticks have the same numbers.
    void Forget() { checksums.clear(); }

private:
    std::map<int, uint64_t> checksums;
    std::vector<Subscription> watching;
};

}  // namespace romp

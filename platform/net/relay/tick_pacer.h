#pragma once

#include <optional>

#include "platform/net/transport/net_clock.h"

namespace romp {

/// Runs a client just far enough ahead of the relay for its input to arrive in time.
class TickPacer {
public:
    explicit TickPacer(int ticksPerSecond) : tickRate{static_cast<double>(ticksPerSecond)} {}

    /// A packet sent at the client's time t reached the relay at match time t + offset.
    void AddSample(NetTime offset);
    /// The tick, with its fraction, that the client should have reached; none before the first sample. It never goes
    /// back, and unless far behind it follows the relay by running a little fast or slow.
    std::optional<double> Advance(NetTime now);

private:
    double tickRate;
    std::optional<double> offsetSeconds;
    double jitterSeconds = 0;
    double frameSeconds = 0;
    std::optional<double> position;
    NetTime advancedAt{};
};

}  // namespace romp

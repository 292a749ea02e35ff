#pragma once

#include <cstdint>

namespace romp {

/// The time of the frame being run, in seconds. It stands still within a frame.
struct FrameClock {
    static constexpr float PhysicsStep = 1.0f / 60;
    static constexpr double LongestFrame = 0.25;  ///< A stall counts as this much, so that nothing leaps.

    float Delta = 0;         ///< Since the previous frame, at most LongestFrame.
    double Now = 0;          ///< The sum of all deltas.
    double RealDelta = 0;    ///< Since the previous frame, stalls and pauses included.
    double RealNow = 0;      ///< Since the app started, stalls and pauses included.
    std::int64_t Frame = 0;  ///< 0 during start-up, 1 in the first frame.
};

/// The current engine's clock.
const FrameClock& FrameTime();

}  // namespace romp

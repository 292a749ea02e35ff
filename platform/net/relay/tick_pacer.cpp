#include "platform/net/relay/tick_pacer.h"

#include <algorithm>
#include <cmath>

namespace romp {
namespace {

constexpr double Smoothing = 0.05;
/// One hiccup, of the link or of a frame, moves an estimate by no more than this would.
constexpr double LargestSurpriseSeconds = 0.1;
constexpr double JitterMargin = 2.5;
/// Input goes out with frames, and a lost packet is made up for by the next frame's: this many lost in a row cost
/// nothing.
constexpr double LostPacketsCovered = 2;
constexpr double SpareTicks = 1;
constexpr double CorrectionPerSecond = 2;
constexpr double LargestSpeedChange = 0.25;
constexpr double JumpBeyondTicks = 10;

double Seconds(NetTime time) { return std::chrono::duration<double>{time}.count(); }

}  // namespace

void TickPacer::AddSample(NetTime offset) {
    if (!offsetSeconds) offsetSeconds = Seconds(offset);
    const double surprise =
        std::clamp(Seconds(offset) - *offsetSeconds, -LargestSurpriseSeconds, LargestSurpriseSeconds);
    *offsetSeconds += Smoothing * surprise;
    jitterSeconds += Smoothing * (std::abs(surprise) - jitterSeconds);
}

std::optional<double> TickPacer::Advance(NetTime now) {
    const double elapsed = Seconds(now - advancedAt);
    advancedAt = now;
    frameSeconds += Smoothing * (std::min(elapsed, LargestSurpriseSeconds) - frameSeconds);
    if (!offsetSeconds) return std::nullopt;

    // A tick's input leaves with the first frame after its time has come, which can be a whole frame late.
    const double margin = (1 + LostPacketsCovered) * frameSeconds + JitterMargin * jitterSeconds;
    const double target = (Seconds(now) + *offsetSeconds + margin) * tickRate + SpareTicks;
    const double step = elapsed * tickRate;
    const double behind = position ? target - (*position + step) : 0;
    if (!position || behind > JumpBeyondTicks) return position = target;
    const double correction = behind * std::min(CorrectionPerSecond * elapsed, 1.0);
    return *position += step + std::clamp(correction, -LargestSpeedChange * step, LargestSpeedChange * step);
}

}  // namespace romp

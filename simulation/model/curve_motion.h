#pragma once

#include <utility>

#include "platform/sim/math/fixed_curve.h"

// Motion along a curve keeps the last value it applied, and each tick applies only the difference.

namespace romp {

/// `time` counts from the curve's start.
inline Fixed GetCurveEvaluation(const FixedCurve& curve, Fixed time, Fixed amplitude) {
    return amplitude * curve.Evaluate(curve.StartTime() + time);
}

inline bool ShouldLoopCurve(Fixed time, Fixed length) { return time > length; }

/// The change since `lastEvaluation`, which is brought up to date.
inline Fixed GetDelta(Fixed evaluation, Fixed& lastEvaluation) {
    return evaluation - std::exchange(lastEvaluation, evaluation);
}

}  // namespace romp

#pragma once

#include <vector>

#include "platform/base/enums.h"
#include "platform/sim/math/fixed.h"

namespace romp {

/// How a curve travels from one key to the next: evenly, or starting, ending, or starting and ending at rest.
enum class CurveEase : uint8_t { Linear, In, Out, InOut };
ROMP_ENUM(CurveEase, Linear, In, Out, InOut)

struct CurveKey {
    Fixed Time;
    Fixed Value;
    CurveEase Ease = CurveEase::Linear;  ///< Of the way from the key before to this one.

    ROMP_FIELDS(Time, Value, Ease)
};

/// A value over time. It holds its first and last values outside its keys, and is 0 if it has none.
struct FixedCurve {
    std::vector<CurveKey> Keys;  ///< In order of time.

    ROMP_FIELDS(Keys)

    Fixed StartTime() const { return Keys.empty() ? 0 : Keys.front().Time; }
    Fixed EndTime() const { return Keys.empty() ? 0 : Keys.back().Time; }
    Fixed Length() const { return EndTime() - StartTime(); }
    Fixed Evaluate(Fixed time) const;
};

/// A list of keys, each `[time, value]` or `[time, value, ease]`: `[[0, 0], [2, 4, "InOut"]]`.
void FromJson(const Json& json, FixedCurve& curve);

}  // namespace romp

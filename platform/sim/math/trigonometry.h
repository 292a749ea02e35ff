#pragma once

#include "platform/sim/math/fixed.h"

namespace romp {

/// Angles are in degrees. Results are within one step of the true value, and exact at the quarter turns.
Fixed Sin(Fixed degrees);
Fixed Cos(Fixed degrees);

/// The angle of the point (x, y) from the X axis, -180 to 180; 0 at the origin. Only the ratio counts.
Fixed Atan2(Fixed y, Fixed x);

/// A sine and cosine with `FractionBits` fractional bits, for results that are rounded only at the end.
struct PreciseSinCos {
    static constexpr int FractionBits = 30;

    int64_t Sin = 0;
    int64_t Cos = 0;
};

PreciseSinCos SinCosOfHalf(Fixed degrees);

}  // namespace romp

#pragma once

#include "platform/sim/math/fixed.h"

namespace romp {

/// The seeded generator of the simulation. Any state is a good one, all zero included.
///
/// Every call makes exactly one draw, and an empty range gives `min`.
struct SimRandom {
    uint64_t Counter = 0;
    uint64_t Key = 0;

    ROMP_FIELDS(Counter, Key)

    constexpr SimRandom() = default;
    constexpr explicit SimRandom(int64_t seed) : Key(static_cast<uint64_t>(seed)) {}

    /// At least `min` and below `max`.
    int32_t Next(int32_t min, int32_t max);
    Fixed Next(Fixed min, Fixed max);

    /// From `min` to `max`, both included.
    int32_t NextInclusive(int32_t min, int32_t max);
    Fixed NextInclusive(Fixed min, Fixed max);

    friend bool operator==(const SimRandom&, const SimRandom&) = default;

private:
    int64_t Draw(int64_t min, int64_t max, bool includeMax);
};

/// The seed, a whole number.
void FromJson(const Json& json, SimRandom& random);

}  // namespace romp

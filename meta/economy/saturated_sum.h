#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace romp {

/// A sum that stops at the limits of an int.
constexpr int SaturatedSum(std::int64_t a, std::int64_t b) {
    return static_cast<int>(std::clamp<std::int64_t>(a + b, INT_MIN, INT_MAX));
}

}  // namespace romp

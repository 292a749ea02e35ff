#pragma once

#include <cmath>
#include <string>

namespace romp {

/// "33%" for a third.
inline std::string WholePercentage(float share) { return std::to_string(std::lround(share * 100)) + "%"; }

}  // namespace romp

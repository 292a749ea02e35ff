#pragma once

#include <array>

#include "platform/base/asset_source.h"

namespace romp {

/// The shipped assets, and a small level of each mode in which players who wander about the origin meet its rules. They
/// have no time limit, and a bot that stands still takes over from each player who leaves.
const AssetSource& AssetsWithModeLevels();

inline constexpr std::array ModeLevels{"SmallCourse", "SmallPitch", "SmallFloor"};

}  // namespace romp

#pragma once

#include "platform/base/enums.h"

namespace romp {

enum class RewardType { None, Coins, Gems, Skin };
ROMP_ENUM(RewardType, None, Coins, Gems, Skin)

/// Stored as its number.
enum class RewardStatus { NotReceived, Available, Received };
ROMP_ENUM(RewardStatus, NotReceived, Available, Received)

}  // namespace romp

/*
 * Names the teams; a zero-initialised Team is None.
 */
#pragma once

#include <cstdint>

#include "platform/base/enums.h"

namespace romp {

enum class Team : uint8_t { None = 0, BlueTeam = 10, RedTeam = 20 };
ROMP_ENUM(Team, None, BlueTeam, RedTeam)

}  // namespace romp

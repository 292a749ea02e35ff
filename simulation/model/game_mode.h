#pragma once

#include <cstdint>

#include "platform/base/enums.h"

namespace romp {

enum class GameMode : int32_t {
    Kelto = 0,     ///< An obstacle course.
    Vostrel = 10,  ///< A climb, played by the rules of the obstacle course.
    Soccer = 20,
    FallingFloor = 30,
};
ROMP_ENUM(GameMode, Kelto, Vostrel, Soccer, FallingFloor)

/// A course has checkpoints; the other modes have start grids.
constexpr bool IsCourse(GameMode mode) { return mode == GameMode::Kelto || mode == GameMode::Vostrel; }

}  // namespace romp

#pragma once

#include <array>
#include <optional>
#include <string>

#include "tools/picture/shot.h"

namespace romp {

/// What to show of a level.
struct LevelShot {
    std::string Level;
    std::optional<std::array<float, 3>> From;  ///< None for what the player sees, screens included.
    std::array<float, 3> At{};
    int Ticks = 0;
};

void PhotographLevel(const LevelShot& view, const ShotOptions& shot);

}  // namespace romp

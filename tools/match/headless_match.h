#pragma once

#include <string>

#include "tools/match/match_report.h"

namespace romp {

struct HeadlessMatch {
    std::string Level;
    int32_t Seed = 1;
    int Ticks = 3600;
    int Players = 0;
    bool Hostile = false;
    int Rollback = 0;  ///< How many ticks to play again after every tick.

    /// Throws when the level does not load or a replay differs.
    MatchReport Play(const AssetSource& assets) const;
};

}  // namespace romp

#pragma once

#include <string>

#include "tools/match/match_report.h"

namespace romp {

/// One match with no window or network, as romp-match plays it.
struct HeadlessMatch {
    std::string Level;     ///< The scene's name, as in assets/levels/<Level>.json.
    int32_t Seed = 1;      ///< Of the match and of the players' random input.
    int Ticks = 3600;      ///< At 60 a second.
    int Players = 0;       ///< Players fed seeded random input and commands, besides the level's bots.
    bool Hostile = false;  ///< The players also send extreme values and garbage.
    int Rollback = 0;      ///< How many ticks to play again after every tick.

    /// Throws when the level does not load or a replay differs.
    MatchReport Play(const AssetSource& assets) const;
};

}  // namespace romp

#pragma once

#include <memory>

#include "platform/sim/frame/simulation.h"

namespace romp {

/// How big an Arena is: `ArenaTick` takes the defaults, its wider variants raise one of them.
struct ArenaSize {
    int Characters = 16;
    int TilesPerSide = 32;  ///< The floor is a square of this many 2 by 2 tiles a side.
};

/// A busy, endless match on the game's whole system list: a walled floor of tiles, eight moving platforms, four
/// balls that are kicked every two seconds, and characters that run in circles, jump, and cast three rays a tick.
class Arena {
public:
    /// Runs until the match is in full swing.
    explicit Arena(ArenaSize size = {});

    void Tick() { simulation->Step(*frame, {}); }
    SimFrame& Frame() { return *frame; }
    std::unique_ptr<SimFrame> CopyFrame() const;

    /// Whether most characters are still running, and nothing has fallen out of the arena.
    bool IsLively() const;

private:
    std::unique_ptr<Simulation> simulation;
    std::unique_ptr<SimFrame> frame;
};

}  // namespace romp

#pragma once

#include <map>

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/math/fixed_vector.h"
#include "simulation/model/team.h"

namespace romp {

/// How a match went, in the figures that levels and bots are tuned by.
struct MatchReport {
    std::string checksum;
    int frame_bytes = 0;
    std::string state;
    int bots = 0;
    int bots_finished = 0;  ///< Distinct bots.
    int bot_deaths = 0;
    int longest_bot_stall_seconds = 0;  ///< That a living bot stayed within 2 units of one spot while the match ran.
    int median_bot_life_seconds = 0;    ///< Until its first death, or until now.
    int blue_points = 0;
    int red_points = 0;
    int own_goals = 0;  ///< The conceding side was the last to send the ball that way; a deflection is none.
    int tiles_destroyed = 0;

    ROMP_FIELDS(checksum, frame_bytes, state, bots, bots_finished, bot_deaths, longest_bot_stall_seconds,
                median_bot_life_seconds, blue_points, red_points, own_goals, tiles_destroyed)
};

/// Watches every tick of a match.
class MatchObserver {
public:
    void Observe(const SimFrame& frame);
    MatchReport Report(const SimFrame& frame) const;

private:
    struct BotRecord {
        FixedVector3 Spot;
        int TicksAtSpot = 0;
        int TicksOfFirstLife = 0;
        int Deaths = 0;
        bool WasDead = false;
        bool HasFinished = false;
    };

    void ObserveBots(const SimFrame& frame);
    void ObserveBall(const SimFrame& frame);

    std::map<EntityHandle, BotRecord> bots;
    int longestStall = 0;
    FixedVector3 ballVelocity;
    std::map<Team, Team> lastToShootAt;  ///< By the side that defends the goal.
    int ownGoals = 0;
};

}  // namespace romp

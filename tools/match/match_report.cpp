/*
 * Gathers figures about a match while it runs and turns them into a report at the end. Each
 * observed frame updates running records of the bots and the ball, which compare it with the frame
 * before, so a skipped or repeated tick would distort the counts. The report combines those
 * records with totals read from the last frame.
 */
#include "tools/match/match_report.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/sim/assets/simulation_config.h"
#include "platform/sim/bots/bot_agent.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/physics/sim_body.h"
#include "simulation/model/character_components.h"
#include "simulation/model/events.h"
#include "simulation/model/globals.h"
#include "simulation/model/level_components.h"
#include "simulation/model/singleton_components.h"

namespace romp {
namespace {

constexpr Fixed SpotRadius = 2;
/// How much faster a touch must send the ball towards a goal to count as a shot at it.
constexpr Fixed LeastShotSpeed = 0.5_fx;

}  // namespace

void MatchObserver::Observe(const SimFrame& frame) {
    if (MatchState(frame) == GameState::Running) ObserveBots(frame);
    ObserveBall(frame);
}

void MatchObserver::ObserveBall(const SimFrame& frame) {
    // Goals are judged before this tick's touches are recorded, so a goal is put down to a shot
    // from an earlier tick.
    for (const SimEvent& event : frame.Events().Raised()) {
        if (event.Id != EventOnSoccerBallGoal::Id) continue;
        const Team conceding = event.As<EventOnSoccerBallGoal>().GoalTeam;
        ownGoals += lastToShootAt[conceding] == conceding;
    }
    for (auto [entity, ball, body, place] : frame.Each<SoccerBall, SimBody, SimTransform>()) {
        for (auto [goalEntity, goal, goalPlace] : frame.Each<SoccerGoal, SimTransform>()) {
            const FixedVector3 goalwards = (goalPlace.Position - place.Position).Flattened().Normalized();
            // Only a gain in speed towards the goal counts. A ball that went there at 3 must now
            // do at least 3.5; one that was moving away counts as 0 and needs 0.5.
            if (Dot(body.Velocity, goalwards) < Max(0, Dot(ballVelocity, goalwards)) + LeastShotSpeed) continue;
            for (const ColliderId& touched : body.Touching) {
                if (const auto* marker = frame.TryGet<TeamMarker>(touched.Entity))
                    lastToShootAt[goal.Team] = marker->Team;
            }
        }
        // Stored after the loop over the goals, so that each goal is compared with the previous
        // tick's velocity.
        ballVelocity = body.Velocity;
    }
}

void MatchObserver::ObserveBots(const SimFrame& frame) {
    for (auto [bot, agent, transform] : frame.Each<BotAgent, SimTransform>()) {
        BotRecord& record = bots[bot];
        const bool isDead = IsCharacterDead(frame, bot);
        // Counts the change from living to dead, not each tick spent dead. It comes before the
        // first-life count, so a bot that dies on its 101st observed tick has a first life of 100.
        if (isDead && !record.WasDead) ++record.Deaths;
        if (record.Deaths == 0) ++record.TicksOfFirstLife;
        record.WasDead = isDead;
        record.HasFinished |= frame.Has<Finished>(bot);

        // The spot stays put until the bot is more than the radius away from it, so pacing about
        // within the radius still adds up as a stall. Death starts the count again.
        if (isDead || Distance(transform.Position, record.Spot) > SpotRadius) {
            record.Spot = transform.Position;
            record.TicksAtSpot = 0;
        }
        longestStall = std::max(longestStall, ++record.TicksAtSpot);
    }
}

MatchReport MatchObserver::Report(const SimFrame& frame) const {
    const int tickRate = frame.Config().TickRate;
    MatchReport report{
        .checksum = fmt::format("{:016x}", frame.Checksum()),
        .frame_bytes = static_cast<int>(frame.Serialize().size()),
        .state = std::string{EnumName(MatchState(frame))},
        .bots = frame.Global<GameGlobals>().BotsCount,
        .longest_bot_stall_seconds = longestStall / tickRate,
        .own_goals = ownGoals,
    };

    std::vector<int> lives;
    for (const auto& [bot, record] : bots) {
        report.bots_finished += record.HasFinished;
        report.bot_deaths += record.Deaths;
        lives.push_back(record.TicksOfFirstLife);
    }
    std::ranges::sort(lives);
    // With an even number of bots this takes the upper of the two middle values: of 60, 120, 180
    // and 240 ticks it picks 180.
    if (!lives.empty()) report.median_bot_life_seconds = lives[lives.size() / 2] / tickRate;

    if (const auto* points = frame.TrySingleton<SoccerPoints>()) {
        report.blue_points = static_cast<int>(points->BlueTeamPoints);
        report.red_points = static_cast<int>(points->RedTeamPoints);
    }
    if (const auto* tiles = frame.TrySingleton<FallingFloorTileStates>()) {
        for (const uint64_t word : tiles->IsDestroyed.Words) report.tiles_destroyed += std::popcount(word);
    }
    return report;
}

}  // namespace romp

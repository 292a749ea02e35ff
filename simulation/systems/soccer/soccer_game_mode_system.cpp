/*
 * Keeps the score of a soccer match and tells each player the result. Trigger contacts between a
 * ball and a goal add to the SoccerPoints singleton, and the end of the match compares the two
 * totals. OnInit creates that singleton only in soccer mode, and TryGoal does nothing without it.
 */
#include "simulation/systems/soccer/soccer_game_mode_system.h"

#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/character_components.h"
#include "simulation/model/events.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/level_components.h"
#include "simulation/model/singleton_components.h"

namespace romp {
namespace {

// Points go to the side that does not own the goal: a ball worth 1 in the blue team's goal adds 1
// to the red total. The event names the goal's owner, not the scorer. False means that the pair is
// not a ball and a goal in this order, and nothing has changed.
bool TryGoal(SimFrame& frame, EntityHandle ballEntity, EntityHandle goalEntity) {
    const auto* ball = frame.TryGet<SoccerBall>(ballEntity);
    const auto* goal = frame.TryGet<SoccerGoal>(goalEntity);
    auto* points = frame.TrySingleton<SoccerPoints>();
    if (!ball || !goal || !points) return false;

    (goal->Team == Team::BlueTeam ? points->RedTeamPoints : points->BlueTeamPoints) += ball->PointsCount;
    frame.Events().Raise(EventOnSoccerBallGoal{
        .GoalTeam = goal->Team, .BlueTeamPoints = points->BlueTeamPoints, .RedTeamPoints = points->RedTeamPoints});
    return true;
}

// Strictly more points are needed, so at 2 to 2 neither team has won and both sides get the losing
// event.
bool HasWon(Team team, const SoccerPoints& points) {
    return (team == Team::BlueTeam && points.BlueTeamPoints > points.RedTeamPoints) ||
           (team == Team::RedTeam && points.RedTeamPoints > points.BlueTeamPoints);
}

}  // namespace

void SoccerGameModeSystem::OnInit(SimFrame& frame) {
    if (GetGameInitData(frame).GameMode != GameMode::Soccer) return frame.DisableSystem(*this);
    frame.CreateSingleton<SoccerPoints>();
}

void SoccerGameModeSystem::Handle(SimFrame& frame, const OnTriggerEnter3D& signal) {
    // Either entity of the contact may be the ball, so the second order is tried when the first
    // does not fit. At most one of the two calls scores.
    if (!TryGoal(frame, signal.First, signal.Second)) TryGoal(frame, signal.Second, signal.First);
}

void SoccerGameModeSystem::Handle(SimFrame& frame, const OnGameEnded&) {
    const auto* points = frame.TrySingleton<SoccerPoints>();
    // Only characters with both a player and a team are told; others get neither event.
    for (auto [character, link, marker] : frame.Each<PlayerLink, TeamMarker>()) {
        if (points && HasWon(marker.Team, *points)) {
            frame.Events().Raise(EventOnGameWin{.Player = link.Player});
        } else {
            frame.Events().Raise(EventOnGameLoose{.Player = link.Player});
        }
    }
}

}  // namespace romp

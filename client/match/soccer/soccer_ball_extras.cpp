/*
 * Marks each ball that starts with objects that point at the goal opposite the local player's
 * side. The spawner indexes the goals by team when it is created, and each ball's announcement
 * then leads to SpawnMarker. That needs a player view and a goal for the other team; without
 * either it logs a warning and the ball goes unmarked. Set binds a marker to its ball and goal,
 * after which the marker follows by itself until the ball's destroy event removes it.
 */
#include "client/match/soccer/soccer_ball_extras.h"

#include <stdexcept>

#include "client/match/characters/player_view.h"
#include "platform/base/log.h"
#include "platform/engine/scene/scene_manager.h"

namespace romp {

void SoccerBallMarker::Set(Soccer::SoccerBall& soccerBall, Transform& targetGoal) {
    _soccerBall = &soccerBall;
    _targetGoal = &targetGoal;
    Listen(soccerBall.OnDestroyEvent, [this] { Object().Destroy(); });
    // Puts the marker on the ball at once, without waiting for the first LateUpdate.
    SoccerBallFollow();
}

void SoccerBallMarker::LateUpdate() {
    if (!_soccerBall || !_targetGoal) return;
    SoccerBallFollow();
    LookAtSoccerGoal();
}

void SoccerBallMarker::SoccerBallFollow() { GetTransform().SetPosition(_soccerBall->GetTransform().Position()); }

void SoccerBallMarker::LookAtSoccerGoal() {
    const Vector3 goal = _targetGoal->Position();
    // The marker's own height replaces the goal's, which keeps it level. The move to the ball must
    // come first, since that sets this height.
    GetTransform().LookAt({goal.x, GetTransform().Position().y, goal.z});
}

Team SoccerBallExtrasSpawner::GetMirrorTeam(Team team) {
    switch (team) {
        case Team::BlueTeam: return Team::RedTeam;
        case Team::RedTeam: return Team::BlueTeam;
        case Team::None: return Team::None;
    }
    throw std::out_of_range("team");
}

void SoccerBallExtrasSpawner::OnCreate() {
    Listen(Soccer::SoccerBall::OnCreate(), &SoccerBallExtrasSpawner::SpawnSoccerBallExtras);
    FindSoccerGoals();
}

void SoccerBallExtrasSpawner::FindSoccerGoals() {
    for (Soccer::SoccerGoal* goal : Scenes().FindAll<Soccer::SoccerGoal>()) {
        // The first goal found for a team is kept, and a later one only logs.
        if (!_soccerGoals.emplace(goal->Team, goal).second) Log::Warning("Soccer goal duplicate by team");
    }
}

void SoccerBallExtrasSpawner::SpawnSoccerBallExtras(Soccer::SoccerBall* soccerBall) {
    if (!soccerBall || soccerBall->IsBeingDestroyed()) return Log::Warning("soccer ball is null: {0}", true);
    if (useSoccerBallArrow) SpawnMarker<SoccerBallArrow>(*arrow, *soccerBall);
    SpawnMarker<SoccerBallCircle>(*circle, *soccerBall);
}

template <class Marker>
void SoccerBallExtrasSpawner::SpawnMarker(const ObjectTemplate& marker, Soccer::SoccerBall& soccerBall) {
    const PlayerView* player = playerViewProvider->PlayerView();
    if (!player) return Log::Warning("player is null: {0}", true);

    // A player without a team gets Team::None back, which matches only a goal left at Team::None.
    const Team opponents = GetMirrorTeam(player->Team);
    const auto goal = _soccerGoals.find(opponents);
    if (goal == _soccerGoals.end()) return Log::Warning("_soccerGoals doesn contains key: {0}", EnumName(opponents));
    if (!goal->second) return Log::Warning("soccerGoal is null");

    marker.Instantiate().FindOrAdd<Marker>().Set(soccerBall, goal->second->GetTransform());
}

}  // namespace romp

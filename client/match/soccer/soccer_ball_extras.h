#pragma once

#include <map>

#include "client/match/characters/player_view_provider.h"
#include "client/match/soccer/soccer_scene_objects.h"
#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/object_template.h"

namespace romp {

/// Stays with a ball, level and facing the goal that the local player attacks, and goes when the ball does.
class SoccerBallMarker : public Component {
public:
    void Set(Soccer::SoccerBall& soccerBall, Transform& targetGoal);

private:
    void LateUpdate() override;
    void SoccerBallFollow();
    void LookAtSoccerGoal();

    Ref<Soccer::SoccerBall> _soccerBall;
    Ref<Transform> _targetGoal;
};

class SoccerBallArrow final : public SoccerBallMarker {};
class SoccerBallCircle final : public SoccerBallMarker {};

/// Gives every ball a circle on the ground, and if the level wants it an arrow overhead.
class SoccerBallExtrasSpawner final : public Component {
public:
    ROMP_FIELDS(useSoccerBallArrow, arrow, circle, playerViewProvider)

    static Team GetMirrorTeam(Team team);

private:
    void OnCreate() override;
    void FindSoccerGoals();
    void SpawnSoccerBallExtras(Soccer::SoccerBall* soccerBall);
    template <class Marker>
    void SpawnMarker(const ObjectTemplate& marker, Soccer::SoccerBall& soccerBall);

    bool useSoccerBallArrow = false;
    Asset<ObjectTemplate> arrow;
    Asset<ObjectTemplate> circle;
    Ref<PlayerViewProvider> playerViewProvider;
    std::map<Team, Ref<Soccer::SoccerGoal>> _soccerGoals;
};

}  // namespace romp

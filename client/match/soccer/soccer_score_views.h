#pragma once

#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object_template.h"
#include "platform/engine/ui/graphics/label.h"
#include "simulation/model/team.h"

namespace romp {

class SimFrame;

/// Celebrates a ball in one goal, with particles and the sound source on the same object.
class SoccerGoalEffector final : public Component {
public:
    ROMP_FIELDS(particles, team)

    void CreateEffect(Team goalTeam);

private:
    void Start() override;

    Asset<ObjectTemplate> particles;
    Team team = Team::None;
};

/// Announces a goal on the screen, since the net is often behind the camera.
class SoccerGoalBanner final : public Component {
public:
    ROMP_FIELDS(blueScored, redScored, duration)

private:
    void Start() override;

    Ref<SceneObject> blueScored;
    Ref<SceneObject> redScored;
    float duration = 2;  ///< Seconds.
};

/// The scoreboard. A goal shows as soon as it is predicted, and is taken back if it did not happen.
class SoccerPointsView final : public Component {
public:
    ROMP_FIELDS(blueTeamScore, redTeamScore)

    void UpdateView(uint32_t blueValue, uint32_t redValue);

private:
    void Start() override;
    /// 0 to 0 without a frame.
    void ShowScoreOf(const SimFrame* frame);

    Ref<Label> blueTeamScore;
    Ref<Label> redTeamScore;
};

}  // namespace romp

/*
 * Three views of the same goal event that differ in how long they wait. The effect and the banner
 * act only on confirmed goals. The scoreboard shows the event's own points early, and when a goal
 * is cancelled it reads the score again from the predicted frame. Frames also give it the score at
 * start-up and when the game starts.
 */
#include "client/match/soccer/soccer_score_views.h"

#include "platform/engine/audio/sound_source.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/views/sim_events.h"
#include "simulation/model/events.h"
#include "simulation/model/singleton_components.h"

namespace romp {

void SoccerGoalEffector::Start() {
    // A horn cannot be taken back, and each correction that moves a goal by a tick predicts it anew.
    ListenToEvent<EventOnSoccerBallGoal>(
        *this, [this](const auto& goal) { CreateEffect(goal.GoalTeam); }, EventStage::Confirmed);
}

void SoccerGoalEffector::CreateEffect(Team goalTeam) {
    // Every effector hears every goal, so each reacts only to the one that its team defends.
    if (goalTeam != team) return;
    particles->Instantiate(&Object(), GetTransform().Position());
    if (auto* sound = Object().Find<SoundSource>()) sound->Play();
}

void SoccerGoalBanner::Start() {
    const auto announce = [this](const EventOnSoccerBallGoal& goal) {
        // GoalTeam is the side whose goal the ball entered, so a ball in the blue goal is a point
        // for red.
        const Ref<SceneObject> banner = goal.GoalTeam == Team::BlueTeam ? redScored : blueScored;
        banner->SetActive(true);
        After(duration, [banner] { banner->SetActive(false); });
    };
    ListenToEvent<EventOnSoccerBallGoal>(*this, announce, EventStage::Confirmed);
}

void SoccerPointsView::Start() {
    ListenToEvent<EventOnSoccerBallGoal>(
        *this, [this](const auto& goal) { UpdateView(goal.BlueTeamPoints, goal.RedTeamPoints); });
    // A cancelled event carries points that no longer count, so they are not used here.
    ListenToEvent<EventOnSoccerBallGoal>(
        *this, [this](const auto&) { ShowScoreOf(DefaultRunner().Predicted()); }, EventStage::Cancelled);
    // Someone who joins late catches up without events.
    Listen(DefaultRunner().OnGameStarted, [this] { ShowScoreOf(DefaultRunner().Verified()); });
    // Covers a game that started before this view did.
    ShowScoreOf(DefaultRunner().Verified());
}

void SoccerPointsView::ShowScoreOf(const SimFrame* frame) {
    // The frame may exist without SoccerPoints, and that also shows as 0 to 0.
    const SoccerPoints* points = frame ? frame->TrySingleton<SoccerPoints>() : nullptr;
    UpdateView(points ? points->BlueTeamPoints : 0, points ? points->RedTeamPoints : 0);
}

void SoccerPointsView::UpdateView(uint32_t blueValue, uint32_t redValue) {
    blueTeamScore->SetText(std::to_string(blueValue));
    redTeamScore->SetText(std::to_string(redValue));
}

}  // namespace romp

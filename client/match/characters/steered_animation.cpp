/*
 * Feeds animators from the velocity of an entity's PathFinder, frame by frame. BotAnimationView
 * reads the predicted frame and only tells running from standing, while AnimationSlime reads the
 * verified one and also passes on pace and direction. A frame without the agent leaves the
 * animator's values as they were.
 */
#include "client/match/characters/steered_animation.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/navigation/path_finder.h"
#include "platform/views/fixed_conversions.h"
#include "platform/views/sim_host.h"

namespace romp {
namespace {

constexpr float MovingSpeed = 0.2f;
constexpr float SecondsAfterDeath = 0.5f;

const PathFinder* FindAgent(const SimFrame* frame, EntityHandle entity) {
    return frame ? frame->TryGet<PathFinder>(entity) : nullptr;
}

}  // namespace

void BotAnimationView::Update() {
    const PathFinder* agent = FindAgent(DefaultRunner().Predicted(), view->Entity());
    if (agent && animator)
        animator->SetNumber("Speed", glm::length(ToFloat(agent->Velocity.XZ())) > MovingSpeed ? 1 : 0);
}

void AnimationSlime::Initialize() {
    if (const auto* view = Object().FindAbove<SimEntityView>()) entity = view->Entity();
}

void AnimationSlime::Death() {
    SetMovement(0, Vector2{0});
    animator->Fire("triggerDeath");
    // The object outlives the clip by SecondsAfterDeath: a clip of 1.2 seconds has it destroyed
    // after 1.7.
    After(animator->DurationOf(deathAnimationClip) + SecondsAfterDeath, [this] { Object().Destroy(); });
}

void AnimationSlime::Update() {
    const PathFinder* agent = FindAgent(DefaultRunner().Verified(), entity);
    if (!agent) return;
    const Vector2 velocity = ToFloat(agent->Velocity.XZ());
    const bool moving = glm::length(velocity) > MovingSpeed;
    animator->SetFlag("boolIsMoving", moving);
    // The pace is a share of the agent's own Speed: a velocity of (3, 4) has length 5, which at
    // Speed 10 gives 0.5.
    moving ? SetMovement(glm::length(velocity) / ToFloat(agent->Speed), velocity) : SetMovement(0, Vector2{0});
}

void AnimationSlime::SetMovement(float shareOfTopSpeed, Vector2 velocity) {
    animator->SetNumber("floatMovementSpeed", shareOfTopSpeed);
    animator->SetNumber("floatMovementHorizontal", velocity.x);
    // The vector was made from XZ(), so its y is the movement along the world's Z.
    animator->SetNumber("floatMovementVertical", velocity.y);
}

}  // namespace romp

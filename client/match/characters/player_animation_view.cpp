/*
 * Each update turns the predicted movement into two flags and a speed for the animator, and into
 * effects for the AnimationProvider. Without an animator nothing is updated, not even the speed
 * multiplier, whereas the provider may be missing by itself. CameraRotation reads that multiplier,
 * so changing it also changes how fast the camera turns.
 */
#include "client/match/characters/player_animation_view.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/physics/character_mover.h"
#include "platform/views/fixed_conversions.h"
#include "platform/views/sim_host.h"
#include "simulation/model/character_components.h"
#include "simulation/model/platform_components.h"

namespace romp {
namespace {

constexpr float RunMultiplier = 1.2f;
constexpr float SprintMultiplier = 1.6f;
/// Anything faster is animated at a full pace.
constexpr float CreepingSpeed = 0.01f;

float MultiplierOf(MovementState state) {
    return state == MovementState::Sprinting ? SprintMultiplier : state == MovementState::Running ? RunMultiplier : 1;
}

}  // namespace

void PlayerAnimationView::SetModel(const SceneObject& model) {
    animator = model.Find<Animator>();
    animationProvider = model.Find<AnimationProvider>();
}

void PlayerAnimationView::Update() {
    const SimFrame* frame = DefaultRunner().Predicted();
    if (!frame || !frame->Exists(view->Entity()) || !animator) return;
    const auto& mover = frame->Get<CharacterMover>(view->Entity());
    const auto& controller = frame->Get<PlayerPlatformController>(view->Entity());
    const auto* sprint = frame->TryGet<SprintController>(view->Entity());

    if (animationProvider) {
        PlayEffects(mover.Grounded, controller.HasDoubleJumped);
        if (sprint) animationProvider->SprintTrail().Emitting = sprint->State == MovementState::Sprinting;
    }
    animator->SetFlag("Jump", !mover.Grounded);
    animator->SetFlag("ClimbUp", controller.ClimbUp);
    float speed = glm::length(ToFloat(mover.Velocity));
    if (speed > CreepingSpeed) speed = 1;
    // Stores the multiplier and scales by it in one step: a sprint at 5 units a second gives 1,
    // then 1.6. Without a SprintController the stored value stays as it was.
    if (sprint) speed *= speedMultiplier = MultiplierOf(sprint->State);
    animator->SetNumber("Speed", speed);
}

void PlayerAnimationView::PlayEffects(bool grounded, bool hasDoubleJumped) {
    // The exchange returns the previous state, so this holds only in the update that sees the
    // landing. Landing also allows the next double jump to be played.
    if (!std::exchange(wasGrounded, grounded) && grounded) {
        animationProvider->InvokeFootstep();
        jumpAnimationPlayed = false;
    }
    // The predicted flag can stay set for many frames; the exchange lets the first one through and
    // blocks the rest until the landing.
    if (hasDoubleJumped && !std::exchange(jumpAnimationPlayed, true)) animationProvider->PlayJumpAnimation();
}

}  // namespace romp

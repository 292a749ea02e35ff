#pragma once

#include <string>

#include "platform/engine/render/animation/animator.h"
#include "platform/views/sim_entity_view.h"

namespace romp {

// Animation for entities that a PathFinder steers.

/// Runs or stands.
class BotAnimationView final : public Component {
public:
    ROMP_FIELDS(animator)

private:
    void OnCreate() override { view = Object().Find<SimEntityView>(); }
    void Update() override;

    Ref<SimEntityView> view;
    Ref<Animator> animator;
};

/// Also passes on its pace and direction, and plays a death. The entity view's events call its two operations.
class AnimationSlime final : public Component {
public:
    ROMP_FIELDS(animator, deathAnimationClip)

    void Initialize();
    /// Its object goes shortly after the death has played.
    void Death();

private:
    void Update() override;
    void SetMovement(float shareOfTopSpeed, Vector2 velocity);

    Ref<Animator> animator;
    std::string deathAnimationClip;  ///< A state of the animator.
    EntityHandle entity;
};

}  // namespace romp

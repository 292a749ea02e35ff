#pragma once

#include "meta/customisation/animation_provider.h"
#include "platform/engine/render/animation/animator.h"
#include "platform/views/sim_entity_view.h"

namespace romp {

/// Drives a character model's animator and effects from the predicted frame.
class PlayerAnimationView final : public Component {
public:
    /// The model may lack an animator or an AnimationProvider.
    void SetModel(const SceneObject& model);

    /// 1 when walking, and more when running or sprinting.
    float GetSpeedMultiplier() const { return speedMultiplier; }

private:
    void OnCreate() override { view = Object().Find<SimEntityView>(); }
    void Update() override;
    void PlayEffects(bool grounded, bool hasDoubleJumped);

    Ref<SimEntityView> view;
    Ref<Animator> animator;
    Ref<AnimationProvider> animationProvider;
    bool wasGrounded = true;
    bool jumpAnimationPlayed = false;
    float speedMultiplier = 1;
};

}  // namespace romp

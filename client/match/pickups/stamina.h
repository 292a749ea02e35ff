#pragma once

#include "client/match/pickups/pickup.h"
#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/scene_event.h"

namespace romp {

/// A stamina pickup does nothing after its jump.
using StaminaConfig = PickupMotion;

/// A pickup that stays at the top of its jump until it is destroyed.
class Stamina final : public Pickup {
public:
    SceneEvent<> OnStaminaAnimationEnded;

    ROMP_FIELDS(config, OnStaminaAnimationEnded)

private:
    const PickupMotion& Motion() const override { return *config; }
    void OnPickedUp() override { OnStaminaAnimationEnded.Raise(); }

    Asset<StaminaConfig> config;
};

/// The view of a simulated stamina pickup, which outlives its entity for as long as the Stamina in it jumps.
class StaminaPrefab final : public Component {
public:
    void DestroyPrefab() { Object().Destroy(); }
};

}  // namespace romp

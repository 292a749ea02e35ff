#pragma once

#include "platform/sim/frame/sim_system.h"
#include "simulation/model/signals.h"

namespace romp {

/// A character that has left a platform keeps that platform's motion in the air, fading with time.
class PlatformInertiaSystem final : public SimSystem, public Handles<OnEntityDeath, OnRespawnEntity> {
public:
    void Update(SimFrame& frame) override;
    void Handle(SimFrame& frame, const OnEntityDeath& signal) override;
    void Handle(SimFrame& frame, const OnRespawnEntity& signal) override;
};

/// Carries each character with the platform that it touched in the last tick.
class PlatformFollowSystem final : public SimSystem, public Handles<OnEntityDeath, OnRespawnEntity> {
public:
    void Update(SimFrame& frame) override;
    void Handle(SimFrame& frame, const OnEntityDeath& signal) override;
    void Handle(SimFrame& frame, const OnRespawnEntity& signal) override;
};

}  // namespace romp

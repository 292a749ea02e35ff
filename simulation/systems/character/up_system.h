#pragma once

#include "platform/sim/frame/sim_system.h"
#include "simulation/model/signals.h"

namespace romp {

/// Pulls a character up onto a ledge that it finds at chest height just in front of it.
class UpSystem final : public SimSystem, public Handles<OnRespawnEntity> {
public:
    void Update(SimFrame& frame) override;
    void Handle(SimFrame& frame, const OnRespawnEntity& signal) override;
};

}  // namespace romp

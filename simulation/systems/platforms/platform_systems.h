#pragma once

#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Advances each platform along its curves.
class PlatformTimeAccumulatorSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

/// Moves each platform to where its curves now put it.
class PlatformMovementSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

/// Turns each platform likewise.
class PlatformRotationSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

/// A platform is blocked for one tick at a time.
class PlatformMovementResetSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace romp

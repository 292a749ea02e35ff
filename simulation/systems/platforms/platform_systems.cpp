/*
 * Splits the work on platforms into four passes over the Platform component: advancing its clocks,
 * moving, turning, and clearing its movement blockers. The passes share no state but the
 * components, and the motion itself is worked out by Platform.
 */
#include "simulation/systems/platforms/platform_systems.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"
#include "simulation/model/platform_components.h"

namespace romp {

void PlatformTimeAccumulatorSystem::Update(SimFrame& frame) {
    for (auto [entity, platform] : frame.Each<Platform>()) {
        // A platform that cannot move keeps all four clocks where they are, so it later goes on
        // from the same point in time and does not skip ahead.
        if (!platform.CanMove()) continue;
        platform.XMovementAccumulatedTime += frame.DeltaTime();
        platform.YMovementAccumulatedTime += frame.DeltaTime();
        platform.ZMovementAccumulatedTime += frame.DeltaTime();
        platform.RotationAccumulatedTime += frame.DeltaTime();
    }
}

void PlatformMovementSystem::Update(SimFrame& frame) {
    for (auto [entity, platform, transform] : frame.Each<Platform, SimTransform>()) platform.Move(frame, transform);
}

void PlatformRotationSystem::Update(SimFrame& frame) {
    for (auto [entity, platform, transform] : frame.Each<Platform, SimTransform>()) platform.Rotate(frame, transform);
}

void PlatformMovementResetSystem::Update(SimFrame& frame) {
    for (auto [entity, platform] : frame.Each<Platform>()) platform.ResetMovementBlockers();
}

}  // namespace romp

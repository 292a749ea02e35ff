#include "simulation/systems/platforms/rider_systems.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/physics/character_mover.h"
#include "simulation/model/character_configs.h"
#include "simulation/model/platform_components.h"

namespace romp {
namespace {

FixedVector3 OnAxes(const FixedVector3& vector, PlatformAxis axes) {
    return {IsFlagSet(axes, PlatformAxis::X) ? vector.X : 0, IsFlagSet(axes, PlatformAxis::Y) ? vector.Y : 0,
            IsFlagSet(axes, PlatformAxis::Z) ? vector.Z : 0};
}

void StepOff(SimFrame& frame, EntityHandle character) {
    if (auto* controller = frame.TryGet<PlayerPlatformController>(character)) {
        controller->Entity = {};
        controller->CollidingWithPlatform = false;
    }
}

}  // namespace

// Both riders' systems take the transform for writing only for the characters that they move, so that the entity
// grid need not refile every character before the next search.

void PlatformInertiaSystem::Update(SimFrame& frame) {
    for (auto [character, mover, unmoved, controller] :
         frame.Each<CharacterMover, const SimTransform, PlayerPlatformController>()) {
        if (controller.LastFrameCollided >= frame.Number() || mover.Grounded || controller.CollidingWithPlatform)
            continue;

        const PlatformControllerConfig& config = frame.Assets().Get(controller.Config);
        const Fixed time = controller.TimeFromPrevPlatformCollision += frame.DeltaTime();
        // Most characters in the air left no moving platform behind, and have nothing to carry on with.
        if (controller.LastVelocity == FixedVector3::Zero() && controller.PlatformDeltaRotation.IsIdentity()) continue;

        SimTransform& transform = frame.Get<SimTransform>(character);
        // A climber hangs on to the platform, so nothing fades.
        PlayerPlatformController::ApplyPosition(transform, OnAxes(controller.LastVelocity, config.PlatformAxisInertia),
                                                controller.ClimbUp ? 0 : config.MoveInertiaDampingFactor, time);
        if (config.ApplyRotationInertia && frame.Exists(controller.Entity)) {
            controller.ApplyRotation(transform, controller.LastPosition,
                                     controller.ClimbUp ? 0 : config.RotationInertiaDampingFactor, time);
        }
    }
}

void PlatformInertiaSystem::Handle(SimFrame& frame, const OnEntityDeath& signal) {
    if (auto* controller = frame.TryGet<PlayerPlatformController>(signal.Entity)) {
        controller->LastVelocity = FixedVector3::Zero();
        controller->LastPosition = frame.Get<SimTransform>(signal.Entity).Position;
    }
}

void PlatformInertiaSystem::Handle(SimFrame& frame, const OnRespawnEntity& signal) {
    if (auto* controller = frame.TryGet<PlayerPlatformController>(signal.Character)) controller->DropMotion();
}

void PlatformFollowSystem::Update(SimFrame& frame) {
    for (auto [character, unmoved, controller] : frame.Each<const SimTransform, PlayerPlatformController>()) {
        if (!std::exchange(controller.CollidingWithPlatform, false)) continue;
        controller.TimeFromPrevPlatformCollision = 0;
        if (const auto* platform = frame.TryGet<Platform>(controller.Entity)) {
            SimTransform& transform = frame.Get<SimTransform>(character);
            PlayerPlatformController::ApplyPosition(transform, platform->PositionDelta);
            controller.ApplyRotation(transform, std::as_const(frame).Get<SimTransform>(controller.Entity).Position);
        }
    }
}

void PlatformFollowSystem::Handle(SimFrame& frame, const OnEntityDeath& signal) { StepOff(frame, signal.Entity); }

void PlatformFollowSystem::Handle(SimFrame& frame, const OnRespawnEntity& signal) { StepOff(frame, signal.Character); }

}  // namespace romp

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
    // The characters that have left a platform for the air are sifted out first: at any moment most stand on ground.
    const auto leftForTheAir = [tick = frame.Number()](const CharacterMover& mover, const SimTransform&,
                                                       const PlayerPlatformController& controller) {
        return controller.LastFrameCollided < tick && !mover.Grounded && !controller.CollidingWithPlatform;
    };
    frame.Each<const CharacterMover, const SimTransform, PlayerPlatformController>().Select(
        leftForTheAir,
        [&](EntityHandle character, const CharacterMover&, const SimTransform&, PlayerPlatformController& controller) {
            const PlatformControllerConfig& config = frame.Assets().Get(controller.Config);
            const Fixed time = controller.TimeFromPrevPlatformCollision += frame.DeltaTime();
            // Most characters in the air left no moving platform behind, and have nothing to carry on with.
            if (controller.LastVelocity == FixedVector3::Zero() && controller.PlatformDeltaRotation.IsIdentity())
                return;

            SimTransform& transform = frame.Get<SimTransform>(character);
            // A climber hangs on to the platform, so nothing fades.
            PlayerPlatformController::ApplyPosition(transform,
                                                    OnAxes(controller.LastVelocity, config.PlatformAxisInertia),
                                                    controller.ClimbUp ? 0 : config.MoveInertiaDampingFactor, time);
            if (config.ApplyRotationInertia && frame.Exists(controller.Entity)) {
                controller.ApplyRotation(transform, controller.LastPosition,
                                         controller.ClimbUp ? 0 : config.RotationInertiaDampingFactor, time);
            }
        });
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
    // Few characters ride at any moment, so the riders are sifted out first.
    const auto riding = [](const SimTransform&, const PlayerPlatformController& controller) {
        return controller.CollidingWithPlatform;
    };
    frame.Each<const SimTransform, PlayerPlatformController>().Select(
        riding, [&](EntityHandle character, const SimTransform&, PlayerPlatformController& controller) {
            controller.CollidingWithPlatform = false;
            controller.TimeFromPrevPlatformCollision = 0;
            if (const auto* platform = frame.TryGet<Platform>(controller.Entity)) {
                SimTransform& transform = frame.Get<SimTransform>(character);
                PlayerPlatformController::ApplyPosition(transform, platform->PositionDelta);
                controller.ApplyRotation(transform, std::as_const(frame).Get<SimTransform>(controller.Entity).Position);
            }
        });
}

void PlatformFollowSystem::Handle(SimFrame& frame, const OnEntityDeath& signal) { StepOff(frame, signal.Entity); }

void PlatformFollowSystem::Handle(SimFrame& frame, const OnRespawnEntity& signal) { StepOff(frame, signal.Character); }

}  // namespace romp

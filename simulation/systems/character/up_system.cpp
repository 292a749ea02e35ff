/*
 * Lets characters climb ledges. A short ray ahead of the character looks for a surface at climbing
 * height; a hit starts a climb, which lifts the character along a curve for about a second and
 * ends with a step forward. The controller holds the whole state of the climb, and its ClimbUp
 * flag keeps MovementSystem from moving the character meanwhile. Respawning ends a climb early.
 */
#include "simulation/systems/character/up_system.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/physics/physics_queries.h"
#include "simulation/model/character_components.h"
#include "simulation/model/character_configs.h"
#include "simulation/model/collider_tags.h"
#include "simulation/model/curve_motion.h"
#include "simulation/model/platform_components.h"

namespace romp {
namespace {

constexpr Fixed ProbeAhead = 0.5_fx;
constexpr Fixed ProbeHeight = 1.1_fx;
constexpr Fixed ProbeLength = 0.1_fx;
constexpr Fixed LiftScale = 1.2_fx;
constexpr Fixed ClimbSeconds = 1;
constexpr Fixed FinalStep = Fixed{1} / 3;

void Lift(const SimFrame& frame, PlayerPlatformController& controller, SimTransform& transform) {
    controller.YMovementAccumulatedTime += frame.DeltaTime();
    const FixedCurve& curve = frame.Assets().Get(controller.Config).YMovementCurve;
    // Adding differences instead of setting a height keeps vertical motion from elsewhere, such as
    // that of the platform being climbed.
    transform.Position.Y += GetDelta(GetCurveEvaluation(curve, controller.YMovementAccumulatedTime, LiftScale),
                                     controller.LastMovementCurveEvaluation);
}

void CheckRaycastCollision(const SimFrame& frame, PlayerPlatformController& controller, const SimTransform& transform) {
    // For an upright character the ray covers heights from 1.1 down to 1.0 above its position,
    // half a unit ahead. Lower steps and higher walls are not hit.
    const FixedVector3 origin = transform.Position + transform.Forward() * ProbeAhead + transform.Up() * ProbeHeight;
    const std::optional<SimHit> hit = Raycast(frame, origin, FixedVector3::Down(), ProbeLength);
    if (!hit) return;

    if (hit->Static) {
        if (hit->Static->Shape.Kind != ShapeKind::Box || hit->Static->Tag == WallTag) return;
        // Nothing fades during a climb, so a platform's motion would drag the climber off this ledge.
        controller.DropMotion();
    } else {
        if (!frame.Has<Platform>(hit->Entity)) return;
        controller.RecordContact(frame, hit->Entity);
        controller.EntityPlatform = hit->Entity;
    }
    controller.ClimbUp = true;
    controller.ClimbUpPosition = hit->Point;
}

void EndClimb(PlayerPlatformController& controller) {
    controller.ClimbUp = false;
    controller.ClimbUpPosition = FixedVector3::Zero();
    // Time and last evaluation go back to 0 together, so that the next climb measures its first
    // difference from the start.
    controller.YMovementAccumulatedTime = 0;
    controller.LastMovementCurveEvaluation = 0;
    controller.EntityPlatform = {};
    controller.DropMotion();
}

void DisableMovement(SimFrame& frame, EntityHandle character, PlayerPlatformController& controller) {
    // A character that is not climbing has a time of 0 and leaves here. With ticks of 0.25
    // seconds, a climb goes on at 1.0 and ends at 1.25.
    if (controller.YMovementAccumulatedTime <= ClimbSeconds) return;
    EndClimb(controller);
    SimTransform& transform = frame.Get<SimTransform>(character);
    transform.Position += transform.Forward() * FinalStep;
}

}  // namespace

void UpSystem::Update(SimFrame& frame) {
    // The transform is taken for writing only where it changes, which spares the entity grid from refiling every
    // character before each probe.
    for (auto [character, controller, transform] : frame.Each<PlayerPlatformController, const SimTransform>()) {
        if (IsCharacterDead(frame, character)) continue;
        if (controller.ClimbUp) {
            Lift(frame, controller, frame.Get<SimTransform>(character));
        } else {
            CheckRaycastCollision(frame, controller, transform);
        }
        DisableMovement(frame, character, controller);
        // Refreshes the motion during a climb, when MovementSystem records no contacts. EndClimb
        // clears the handle, or the motion it has just dropped would come straight back.
        if (const auto* platform = frame.TryGet<Platform>(controller.EntityPlatform))
            controller.InheritMotion(*platform);
    }
}

void UpSystem::Handle(SimFrame& frame, const OnRespawnEntity& signal) {
    // Without this, a character that died in mid-climb would go on rising at its respawn point.
    if (auto* controller = frame.TryGet<PlayerPlatformController>(signal.Character)) EndClimb(*controller);
}

}  // namespace romp

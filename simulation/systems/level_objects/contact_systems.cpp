/*
 * Reacts to physics contacts in three independent ways: it destroys marked bodies in triggers,
 * kicks bodies that characters touch, and reports impacts to the client. The kick corrects the
 * body's present motion as well as adding force, so a rolling body is steered towards the push.
 */
#include "simulation/systems/level_objects/contact_systems.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/physics/character_mover.h"
#include "platform/sim/physics/sim_body.h"
#include "simulation/model/character_components.h"
#include "simulation/model/character_configs.h"
#include "simulation/model/events.h"
#include "simulation/model/level_components.h"

namespace romp {
namespace {

// Returns false without touching the body when either side lacks a component it needs, which tells
// the caller to try the roles the other way round.
bool TryApplyForce(SimFrame& frame, EntityHandle pusher, EntityHandle pushed, const FixedVector3& direction) {
    const auto* applicator = frame.TryGet<ForceApplicator>(pusher);
    const auto* mover = frame.TryGet<CharacterMover>(pusher);
    const auto* receiver = frame.TryGet<ForceReceiver>(pushed);
    auto* body = frame.TryGet<SimBody>(pushed);
    if (!applicator || !mover || !receiver || !body) return false;

    const ForceApplicatorConfig& config = frame.Assets().Get(applicator->Config);
    const Fixed strength = mover->Grounded ? config.ForceOnTheGround : config.ForceOnTheAir;
    // The part of the body's motion that is not along the push.
    const FixedVector3 offCourse = body->Velocity.Length() * (body->Velocity.Normalized() - direction);
    // Take direction (1,0,0), velocity (3,0,4) and strength 10. The speed is 5, so offCourse is 5
    // * ((0.6,0,0.8) - (1,0,0)) = (-2,0,4), about 4.5 long. With a ForceLimit of 5 the force is
    // (15,0,0), straight along the push. With a limit of 4 it is just the correction (2,0,-4),
    // without the kick's strength.
    const bool onCourse = offCourse.Length() < receiver->ForceLimit;
    body->AddForce(onCourse ? body->Velocity + strength * direction - offCourse : -offCourse);
    return true;
}

}  // namespace

void EntityDestroySystem::Handle(SimFrame& frame, const OnTriggerEnter3D& signal) {
    if (frame.Has<DestroyerOnTrigger>(signal.First) && frame.Has<DestroyableOnTrigger>(signal.Second)) {
        frame.Destroy(signal.Second);
    }
}

void ForceApplicationSystem::Handle(SimFrame& frame, const OnCollision3D& signal) {
    // The sign of the normal flips with the roles, so the push points from pusher to pushed either
    // way. The second try runs only if the first applied nothing.
    if (!TryApplyForce(frame, signal.First, signal.Second, -signal.Normal)) {
        TryApplyForce(frame, signal.Second, signal.First, signal.Normal);
    }
}

void CollideEffectSystem::Handle(SimFrame& frame, const OnCollisionEnter3D& signal) {
    if (frame.Has<CollideEffector>(signal.First)) frame.Events().Raise(EventCollideEffect{.Point = signal.Point});
}

}  // namespace romp

/*
 * Steps the enabled balls one after another and turns what each touched into signals. A touch
 * counts as new when it is missing from the list that the ball kept from its last step, so that
 * list is copied before the step and replaced before the first signal goes out.
 */
#include "platform/sim/physics/physics_system.h"

#include <algorithm>

#include "platform/sim/assets/sim_map.h"
#include "platform/sim/physics/ball_step.h"
#include "platform/sim/physics/static_switches.h"

namespace romp {
namespace {

bool WasTouching(const SimBody& body, const ColliderId& collider) {
    return std::ranges::find(body.Touching, collider) != body.Touching.end();
}

void RaiseSignals(SimFrame& frame, EntityHandle ball, const SimBody& before, const BallStep::Touch& touch) {
    const auto [other, staticIndex] = ColliderId{touch.Collider};
    const auto bothExist = [&, other = other] { return frame.Exists(ball) && (!other || frame.Exists(other)); };
    if (!bothExist()) return;

    bool isNew = !WasTouching(before, touch.Collider);
    if (touch.Collider.IsTrigger) {
        if (isNew) frame.Raise(OnTriggerEnter3D{other, ball, staticIndex});
        return;
    }
    // Balls move in entity order, so a lower index has already moved. If balls 3 and 7 touch, 7
    // stays silent once 3 lists it; when 3 moves and 7 still lists it from the tick before, the
    // contact is not new.
    if (const auto* otherBall = frame.TryGet<SimBody>(other); otherBall && WasTouching(*otherBall, {.Entity = ball})) {
        const bool reportedThisTick = other.Index < ball.Index;
        if (reportedThisTick) return;
        isNew = false;
    }
    const Collision collision{ball, other, staticIndex, touch.Normal, touch.Point};
    if (isNew) frame.Raise(OnCollisionEnter3D{collision});
    // Asked again, because a handler of the first signal may have removed either entity.
    if (bothExist()) frame.Raise(OnCollision3D{collision});
}

}  // namespace

void PhysicsSystem::OnInit(SimFrame& frame) {
    // Makes room for every switch now, so that no tick has to.
    SetStaticEnabled(frame, static_cast<int32_t>(frame.Map().Statics.Colliders().size()) - 1, true);
}

void PhysicsSystem::Update(SimFrame& frame) {
    for (auto [ball, transform, collider, body] : frame.Each<SimTransform, SimCollider, SimBody>()) {
        if (!collider.Enabled) continue;
        const SimBody before = body;
        const BallStep::Touches touches = BallStep::Run(frame, ball, transform, body, collider.Shape.HalfSize.X);

        // Cleared first, so that slots beyond this step's touches name no collider.
        body.Touching = {};
        std::ranges::transform(touches, body.Touching.begin(), &BallStep::Touch::Collider);
        for (const BallStep::Touch& touch : touches) RaiseSignals(frame, ball, before, touch);
    }
}

}  // namespace romp

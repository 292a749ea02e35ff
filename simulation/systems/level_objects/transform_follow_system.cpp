/*
 * Keeps followers at a fixed offset from their targets. OnInit records that offset together with
 * the target's orientation, and Update turns the offset by how far the target has turned since
 * then. Just the follower's position is written, so its own rotation stays as it was.
 */
#include "simulation/systems/level_objects/transform_follow_system.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"
#include "simulation/model/level_components.h"

namespace romp {

void TransformFollowSystem::OnInit(SimFrame& frame) {
    for (auto [entity, transform, follower] : frame.Each<SimTransform, TransformFollower>()) {
        if (const auto* target = frame.TryGet<SimTransform>(follower.Target)) {
            follower.Offset = transform.Position - target->Position;
            follower.RotationOffset = target->Rotation.ToEuler();
        }
    }
}

void TransformFollowSystem::Update(SimFrame& frame) {
    for (auto [entity, transform, follower] : frame.Each<SimTransform, TransformFollower>()) {
        const auto* target = frame.TryGet<SimTransform>(follower.Target);
        if (!target) {
            // A follower whose target is gone, or has no transform, is removed with it.
            frame.Destroy(entity);
            continue;
        }
        // If the target started at a yaw of 90 degrees and is now at 180, the offset swings by 90.
        const FixedQuaternion turn = FixedQuaternion::FromEuler(target->Rotation.ToEuler() - follower.RotationOffset);
        transform.Position = target->Position + turn * follower.Offset;
    }
}

}  // namespace romp

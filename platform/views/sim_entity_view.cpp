#include "platform/views/sim_entity_view.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/views/fixed_conversions.h"

namespace romp {
namespace {

/// What moves further than this at once has been put somewhere else, and is not seen on its way.
constexpr float TeleportDistance = 3;
/// In this time an error shrinks to about a third.
constexpr float CorrectionSeconds = 0.08f;

/// The share of a gap that is left after this frame.
float Remainder(float lag) { return lag > 0 ? std::exp(-FrameTime().Delta / lag) : 0; }

}  // namespace

void SimEntityView::Place(const SimFrame& frame) {
    const SimTransform* pose = frame.TryGet<SimTransform>(entity);
    if (!pose) return;
    GetTransform().SetPosition(ToFloat(pose->Position));
    GetTransform().SetRotation(ToFloat(pose->Rotation));
}

void SimEntityView::Follow(const SimFrame& previous, const SimFrame& current, float fraction) {
    const SimTransform* from = previous.TryGet<SimTransform>(entity);
    const SimTransform* to = current.TryGet<SimTransform>(entity);
    if (!from || !to || glm::length(ToFloat(to->Position - from->Position)) > TeleportDistance) return Place(current);

    const float left = Remainder(CorrectionSeconds);
    positionError *= left;
    rotationError = glm::slerp(NoRotation, rotationError, left);
    GetTransform().SetPosition(glm::mix(ToFloat(from->Position), ToFloat(to->Position), fraction) + positionError);
    const Quaternion rotation = rotationError * glm::slerp(ToFloat(from->Rotation), ToFloat(to->Rotation), fraction);
    GetTransform().SetRotation(glm::slerp(rotation, GetTransform().Rotation(), Remainder(TurnLag)));
}

void SimEntityView::Correct(const SimFrame& before, const SimFrame& after) {
    const SimTransform* wrong = before.TryGet<SimTransform>(entity);
    const SimTransform* right = after.TryGet<SimTransform>(entity);
    if (!wrong || !right) return;
    positionError += ToFloat(wrong->Position - right->Position);
    rotationError = glm::normalize(rotationError * ToFloat(wrong->Rotation) * glm::inverse(ToFloat(right->Rotation)));
    if (glm::length(positionError) <= TeleportDistance) return;
    positionError = Vector3{0};
    rotationError = NoRotation;
}

}  // namespace romp

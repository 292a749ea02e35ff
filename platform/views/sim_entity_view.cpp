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

}  // namespace

void SimEntityView::Follow(const SimFrame& previous, const SimFrame& current, float fraction) {
    const SimTransform* to = current.TryGet<SimTransform>(entity);
    if (!to) return;
    const SimTransform* from = previous.TryGet<SimTransform>(entity);
    if (!from || glm::length(ToFloat(to->Position - from->Position)) > TeleportDistance) from = to;

    const float left = std::exp(-FrameTime().Delta / CorrectionSeconds);
    positionError *= left;
    rotationError = glm::slerp(NoRotation, rotationError, left);
    GetTransform().SetPosition(glm::mix(ToFloat(from->Position), ToFloat(to->Position), fraction) + positionError);
    GetTransform().SetRotation(rotationError * glm::slerp(ToFloat(from->Rotation), ToFloat(to->Rotation), fraction));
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

#include "platform/engine/render/camera/follow_camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/render/camera/camera.h"
#include "platform/engine/render/stage.h"

namespace romp {
namespace {

/// A target that moves further than this at once has been put somewhere else, and is not chased.
constexpr float TeleportDistance = 10;
constexpr float SecondsToBackAway = 0.3f;

/// The share of a gap that closes in this frame.
float CatchUp(float lag) { return lag > 0 ? 1 - std::exp(-FrameTime().Delta / lag) : 1; }

}  // namespace

void FollowCamera::OnEnable() {
    ListenWhileEnabled(CurrentStage().OnFollow, &FollowCamera::Follow);
    focus.reset();
    glideLeft = std::exchange(wasEnabled, true) ? GlideTime : 0;
    glideFrom = GetTransform().Position();
    glideFromRotation = GetTransform().Rotation();
}

void FollowCamera::Follow() {
    if (!Target) return;
    TrackFocus();
    if (auto* camera = Object().Find<Camera>()) camera->Subject = Target->Position();
    const Quaternion rotation = Target->Rotation();
    const float free = FreeDistance(rotation);
    distance = std::min(free, std::lerp(distance, free, CatchUp(SecondsToBackAway)));

    glideLeft = std::max(glideLeft - FrameTime().Delta, 0.f);
    const float behind = glideLeft > 0 ? glm::smoothstep(0.f, GlideTime, glideLeft) : 0;
    GetTransform().SetPosition(glm::mix(*focus - rotation * WorldForward * distance, glideFrom, behind));
    GetTransform().SetRotation(glm::slerp(rotation, glideFromRotation, behind));
}

void FollowCamera::TrackFocus() {
    const Vector3 wanted = Target->Position() + Offset;
    if (!focus || glm::distance(*focus, wanted) > TeleportDistance) {
        focus = wanted;
        distance = Distance;
    }
    *focus += (wanted - *focus) * Vector3{CatchUp(Lag.x), CatchUp(Lag.y), CatchUp(Lag.z)};
}

float FollowCamera::FreeDistance(Quaternion rotation) const {
    // Rays fan out to the corners of the lens, so that a wall beside it is noticed too.
    float free = Distance;
    for (const Vector2 corner : {Vector2{0, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        const Ray ray{*focus, DirectionOf(rotation * Vector3{corner * Clearance, -Distance})};
        if (const auto hit = CurrentStage().Solids.Cast(ray, Distance + Clearance)) {
            free = std::min(free, hit->Distance - Clearance);
        }
    }
    return std::max(free, 0.f);
}

}  // namespace romp

#include "client/match/camera/camera_follow.h"

#include <glm/common.hpp>

namespace romp {

void CameraFollow::Start() {
    const Vector3 angles = ToEuler(GetTransform().Rotation());
    yaw = angles.y;
    // A camera that looks a little upwards must not count as pitched nearly a whole turn down.
    pitch = angles.x > 180 ? angles.x - 360 : angles.x;
}

void CameraFollow::LateUpdate() {
    if (!target) return;
    yaw += delta.x * horizontalSpeed * FrameTime().Delta;
    pitch = glm::clamp(pitch - delta.y * verticalSpeed * FrameTime().Delta, yMin, yMax);
    const Quaternion rotation = FromEuler({pitch, yaw, 0});
    GetTransform().SetRotation(rotation);
    GetTransform().SetPosition(target->Position() - rotation * WorldForward * distance);
}

}  // namespace romp

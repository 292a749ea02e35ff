/*
 * Converts between the world and a camera's picture, and keeps the list of enabled cameras on the
 * current stage. ViewProjection takes the world to clip space, while PointAt and RayThrough go
 * from a pixel back into the world; both directions rely on the same field of view and picture
 * size.
 */
#include "platform/engine/render/camera/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/render/stage.h"

namespace romp {

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : CurrentStage().Cameras) {
        // Cameras that draw into a Target do not count. Of the others the one enabled last wins,
        // and with none the result is null.
        if (!camera->Target) main = camera;
    }
    return main;
}

Vector2 Camera::PictureSize() const {
    // At least one pixel each way, so that a display of size zero does not make the aspect ratio
    // divide by zero.
    return Target ? Vector2(Target->Width, Target->Height) : glm::max(AppDisplay().Size, 1.f);
}

Matrix4 Camera::ViewProjection() const {
    const Vector2 size = PictureSize();
    const Matrix4 view =
        glm::translate(glm::mat4_cast(glm::inverse(GetTransform().Rotation())), -GetTransform().Position());
    return glm::perspectiveLH_NO(glm::radians(FieldOfView), size.x / size.y, Near, Far) * view;
}

Vector3 Camera::PointAt(Vector2 pixel, float depth) const {
    const Vector2 size = PictureSize();
    // Both axes are divided by the height, since FieldOfView is the vertical angle. In a 1600 by
    // 900 picture at 90 degrees, pixel (1600, 450) gives (1.78, 0) and the centre gives (0, 0).
    // Depth is thus measured along the camera's forward axis, not along the slanted ray.
    const Vector2 slope = (2.f * pixel - size) / size.y * std::tan(glm::radians(FieldOfView) / 2);
    return GetTransform().Position() + GetTransform().Rotation() * Vector3{slope, 1} * depth;
}

Ray Camera::RayThrough(Vector2 pixel) const {
    const Vector3 eye = GetTransform().Position();
    return {eye, DirectionOf(PointAt(pixel, 1) - eye)};
}

void Camera::Validate(const Json& json) const {
    if (FieldOfView <= 0 || FieldOfView >= 180) json.Fail("FieldOfView must be between 0 and 180");
    if (Near <= 0 || Far <= Near || ShadowRange <= 0) json.Fail("needs 0 < Near < Far, and a ShadowRange above zero");
}

void Camera::OnEnable() { CurrentStage().Cameras.push_back(this); }

void Camera::OnDisable() { std::erase(CurrentStage().Cameras, this); }

}  // namespace romp

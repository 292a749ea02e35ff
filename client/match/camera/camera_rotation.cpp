/*
 * Each late update adds the look input and the turn caused by steering to yaw and pitch, limits
 * them and writes them to the target. The target is read only in Start, so a rotation set on it
 * elsewhere is overwritten; SetYRotation changes the heading instead.
 */
#include "client/match/camera/camera_rotation.h"

#include <cfloat>
#include <cmath>
#include <glm/common.hpp>

#include "client/match/characters/player_animation_view.h"
#include "client/match/input/local_input.h"
#include "platform/engine/input/input_state.h"
#include "platform/engine/scene/scene_manager.h"

namespace romp {
namespace {

// A look of (0.05, 0.05) has a squared length of 0.005 and is ignored.
constexpr float LookThreshold = 0.01f;  // Of the squared length.

}  // namespace

// With limits of -30 and 70, an angle of 365 becomes 5, and one of 100 becomes 70.
float CameraRotation::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return glm::clamp(angle, min, max);
}

void CameraRotation::Start() {
    yaw = ToEuler(CameraTarget->Rotation()).y;
    input = Scenes().Find<LocalInput>();
}

void CameraRotation::LateUpdate() {
    if (!input) return;
    const TouchControls& controls = input->Controls();
    const Vector2 look = Vector2{UserInput().Axis("Mouse X"), UserInput().Axis("Mouse Y")} + controls.Look();
    if (glm::dot(look, look) >= LookThreshold && !LockCameraPosition) {
        yaw += look.x;
        pitch += look.y;
    }

    const float turn = AutoTurn(controls.Move());
    // The turn goes in twice: without smoothing, a full push sideways at a walk gives 0.8 + 0.8 =
    // 1.6 degrees a frame.
    yaw = ClampAngle(yaw + turn, -FLT_MAX, FLT_MAX) + turn;
    pitch = ClampAngle(pitch, BottomClamp, TopClamp);
    CameraTarget->SetRotation(FromEuler({pitch + CameraAngleOverride, yaw, 0}));
}

float CameraRotation::AutoTurn(Vector2 move) {
    const float turn = move.y > CameraVerticalThreshold
                           ? move.x * CameraHorizontalMovementSpeed * PlayerAnimationView->GetSpeedMultiplier()
                           : 0;
    if (!SmoothCameraMovement) return turn;
    // At 0.02 seconds a frame and a speed of 5 this covers a tenth of the gap. The clamp keeps a
    // long frame from overshooting.
    return previousCameraSpeed =
               std::lerp(previousCameraSpeed, turn, glm::clamp(FrameTime().Delta * CameraLerpSpeed, 0.f, 1.f));
}

}  // namespace romp

#pragma once

#include "platform/engine/scene/component.h"

namespace romp {

class LocalInput;
class PlayerAnimationView;

/// Turns the target that the match's camera follows: by the look input, and by itself while the stick steers the
/// character forwards and sideways. Its rates are degrees a frame.
class CameraRotation final : public Component {
public:
    Ref<Transform> CameraTarget;
    float TopClamp = 70;
    float BottomClamp = -30;
    float CameraAngleOverride = 0;    ///< Added to the pitch.
    bool LockCameraPosition = false;  ///< The look input is ignored.
    Ref<romp::PlayerAnimationView> PlayerAnimationView;
    float CameraHorizontalMovementSpeed = 0.8f;  ///< Half of the turn at a full push sideways, when walking.
    float CameraVerticalThreshold = 0;           ///< It turns by itself when the stick is further forward than this.
    bool SmoothCameraMovement = false;
    float CameraLerpSpeed = 5;

    ROMP_FIELDS(CameraTarget, TopClamp, BottomClamp, CameraAngleOverride, LockCameraPosition, PlayerAnimationView,
                CameraHorizontalMovementSpeed, CameraVerticalThreshold, SmoothCameraMovement, CameraLerpSpeed)

    /// Takes one whole turn off an angle beyond one, then holds it between the limits.
    static float ClampAngle(float angle, float min, float max);

    void SetYRotation(float degrees) { yaw = degrees; }

private:
    void Start() override;
    void LateUpdate() override;
    float AutoTurn(Vector2 move);

    Ref<LocalInput> input;
    float yaw = 0;
    float pitch = 30;
    float previousCameraSpeed = 0;
};

}  // namespace romp

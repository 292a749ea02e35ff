#pragma once

#include "platform/engine/ui/graphics/filled_image.h"
#include "platform/sim/frame/entity_handle.h"

namespace romp {

struct EventOnStaminaValueChanged;

/// Hides the touch controls during the camera's intro, and shows the local player's stamina round the sprint button.
/// A hidden control takes no input, nor do the keys that stand for a hidden button.
class UI_Controls final : public Component {
public:
    ObserverList<> OnEnabledUi;

    ROMP_FIELDS(joystickCenterImage, joystickRoundImage, buttonJumpImage, buttonSprintImage, sprintStaminaImage)

    void EnableUIImages();
    void DisableUIImages() { ToggleAll(false); }
    void ToggleJoystick(bool visible);
    void ToggleJump(bool visible) { buttonJumpImage->SetActive(visible); }
    void ToggleSprint(bool visible) { buttonSprintImage->SetActive(visible); }

private:
    void OnCreate() override;
    void ToggleAll(bool visible);
    void OnStaminaValueChanged(const EventOnStaminaValueChanged& event);

    Ref<SceneObject> joystickCenterImage;
    Ref<SceneObject> joystickRoundImage;
    Ref<SceneObject> buttonJumpImage;
    Ref<SceneObject> buttonSprintImage;
    Ref<FilledImage> sprintStaminaImage;
    EntityHandle localEntityHandle;
};

}  // namespace romp

/*
 * Shows and hides the touch controls as the camera's intro ends and starts, and fills the sprint
 * button's ring from stamina events. The intro's events all lead to ToggleAll, which switches the
 * joystick, jump and sprint images together.
 */
#include "client/match/input/ui_controls.h"

#include "client/match/camera/camera_timeline_controller.h"
#include "client/match/entry/local_player.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/views/fixed_conversions.h"
#include "platform/views/sim_events.h"
#include "simulation/model/events.h"

namespace romp {

void UI_Controls::EnableUIImages() {
    ToggleAll(true);
    // Raised last, so that listeners find the controls already active.
    OnEnabledUi.Raise();
}

void UI_Controls::ToggleJoystick(bool visible) {
    joystickCenterImage->SetActive(visible);
    joystickRoundImage->SetActive(visible);
}

void UI_Controls::OnCreate() {
    // In a scene without an intro, nothing here changes the controls' visibility.
    if (auto* intro = Scenes().Find<CameraTimelineController>()) {
        Listen(intro->OnAnimationStarted, &UI_Controls::DisableUIImages);
        Listen(intro->OnAnimationStopped, &UI_Controls::EnableUIImages);
        Listen(intro->OnAnimationEnded, &UI_Controls::EnableUIImages);
    }
    ListenToEvent(*this, &UI_Controls::OnStaminaValueChanged);
}

void UI_Controls::ToggleAll(bool visible) {
    ToggleJoystick(visible);
    ToggleJump(visible);
    ToggleSprint(visible);
}

void UI_Controls::OnStaminaValueChanged(const EventOnStaminaValueChanged& event) {
    // The first event of a local character settles the handle, and later events are only compared
    // with it.
    if (!localEntityHandle && IsLocalCharacter(DefaultRunner().Predicted(), event.entity))
        localEntityHandle = event.entity;
    if (event.entity == localEntityHandle) sprintStaminaImage->FillAmount = ToFloat(event.NormalizedStamina);
}

}  // namespace romp

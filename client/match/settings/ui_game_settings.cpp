/*
 * Shows the settings panel as a match window and ties the camera to it: Show stops the camera drag
 * and Hide allows it again.
 */
#include "client/match/settings/ui_game_settings.h"

#include "client/match/entry/connection_manager.h"
#include "client/match/windows/match_windows.h"

namespace romp {

void UIGameSettings::OnCreate() {
    // This override hides the base's own set-up, which runs only through this call.
    SettingsPanel::OnCreate();
    Listen(disconnectButton->OnClick, &OnDisconnectButtonClicked);
    // The match goes on behind the settings, and they give way to whatever it has to say.
    Listen(OnMatchWindowOpened(), [this](SceneObject& window) {
        // The panel must not close on its own opening, and Hide on a closed panel would needlessly
        // switch the camera drag on.
        if (UIPanel != &window && UIPanel->IsActive()) Hide();
    });
}

void UIGameSettings::Show() {
    OpenMatchWindow(*UIPanel);
    if (controlsController) controlsController->DisableCameraMove();
}

void UIGameSettings::Hide() {
    CloseMatchWindow(*UIPanel);
    if (controlsController) controlsController->EnableCameraMove();
}

void UIGameSettings::OnSensitivitySliderValueChanged(float value) {
    if (controlsController) controlsController->SetSensitivity(value);
    SettingsPanel::OnSensitivitySliderValueChanged(value);
}

void UIGameSettings::OnDisconnectButtonClicked() { ConnectionManager::Disconnect(); }

}  // namespace romp

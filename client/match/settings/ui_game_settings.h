#pragma once

#include "client/front_end/settings/settings_panel.h"
#include "client/match/settings/controls_controller.h"
#include "platform/engine/ui/controls/button.h"

namespace romp {

/// The settings during a match, and the way out of it. Its own object stays active, so it saves when the match closes.
class UIGameSettings final : public SettingsPanel {
public:
    void Show();
    void Hide();

    ROMP_DERIVED_FIELDS(SettingsPanel, UIPanel, disconnectButton, controlsController)

private:
    void OnCreate() override;
    void Start() override { Hide(); }
    void OnSensitivitySliderValueChanged(float value) override;
    static void OnDisconnectButtonClicked();

    Ref<SceneObject> UIPanel;
    Ref<Button> disconnectButton;
    Ref<ControlsController> controlsController;  ///< May be none.
};

}  // namespace romp

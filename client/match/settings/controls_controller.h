#pragma once

#include "meta/services/settings_system.h"
#include "platform/engine/ui/touch/look_area.h"

namespace romp {

/// Turns the sensitivity setting into that of the two look areas. One that is not given is looked for in the scene.
class ControlsController final : public Component {
public:
    /// Applies the stored settings.
    void Initialize() { SetControlSettings(SettingsSystem::GetControlSettings()); }
    void SetControlSettings(ControlSettings settings) { SetSensitivity(settings.Sensitivity); }
    void SetSensitivity(float value);
    void DisableCameraMove() { dragArea->SetEnabled(false); }
    void EnableCameraMove() { dragArea->SetEnabled(true); }

    ROMP_FIELDS(touchPad, dragArea, yToXRatio, sensitivityMultiplier, invertX, invertY)

private:
    void OnCreate() override;
    void OnEnable() override { Initialize(); }

    Ref<LookArea> touchPad;
    Ref<LookArea> dragArea;  ///< The one that the mouse and the gamepad feed too.
    float yToXRatio = 0.5f;
    float sensitivityMultiplier = 0.2f;
    bool invertX = false;
    bool invertY = true;
};

}  // namespace romp

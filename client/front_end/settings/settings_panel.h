#pragma once

#include "meta/services/settings_system.h"
#include "meta/services/sound/audio_controller.h"
#include "platform/engine/ui/controls/slider.h"

namespace romp {

/// What the settings of the menu and of a match share. A panel reads the stored values when it is enabled, applies each
/// change at once, and saves when it is disabled.
class SettingsPanel : public Component {
public:
    virtual void SaveSettings();

    ROMP_FIELDS(sfxSlider, musicSlider, sensitivitySlider, audioController, minSensitivityValue, maxSensitivityValue)

protected:
    void OnCreate() override;
    void OnEnable() override;
    virtual void OnSensitivitySliderValueChanged(float value) { controlSettings.Sensitivity = value; }

private:
    void OnDisable() override { SaveSettings(); }
    void OnSFXSliderValueChanged(float value);
    void OnMusicSliderValueChanged(float value);

    Ref<Slider> sfxSlider;
    Ref<Slider> musicSlider;
    Ref<Slider> sensitivitySlider;
    Ref<AudioController> audioController;  ///< With none, volumes are only stored.
    float minSensitivityValue = 0.2f;
    float maxSensitivityValue = 3;
    AudioSettings audioSettings;
    ControlSettings controlSettings;
};

}  // namespace romp

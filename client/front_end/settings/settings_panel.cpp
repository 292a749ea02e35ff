/*
 * Enabling the panel copies the stored settings into two members and shows them on the sliders,
 * whose handlers then change those copies. A volume change also reaches the audio controller at
 * once, while a new sensitivity only changes the copy. SaveSettings writes both copies back whole.
 */
#include "client/front_end/settings/settings_panel.h"

#include "platform/base/log.h"

namespace romp {

void SettingsPanel::OnCreate() {
    constexpr float LowestVolume = 0.0001f;  // Silence has no level in decibels.
    sfxSlider->Min = musicSlider->Min = LowestVolume;
    sfxSlider->Max = musicSlider->Max = 1;
    sensitivitySlider->Min = minSensitivityValue;
    sensitivitySlider->Max = maxSensitivityValue;
}

void SettingsPanel::OnEnable() {
    // Read anew at each enabling, because SaveSettings writes whole structures: an old copy would
    // undo whatever was saved elsewhere in the meantime.
    audioSettings = SettingsSystem::GetAudioSettings();
    controlSettings = SettingsSystem::GetControlSettings();
    // The sliders get their values before the listeners are added, so that filling them in does
    // not count as a change by the user.
    sfxSlider->Value = audioSettings.SFXVolume;
    musicSlider->Value = audioSettings.MusicVolume;
    sensitivitySlider->Value = controlSettings.Sensitivity;
    ListenWhileEnabled(sfxSlider->OnValueChanged, &SettingsPanel::OnSFXSliderValueChanged);
    ListenWhileEnabled(musicSlider->OnValueChanged, &SettingsPanel::OnMusicSliderValueChanged);
    ListenWhileEnabled(sensitivitySlider->OnValueChanged, &SettingsPanel::OnSensitivitySliderValueChanged);
}

void SettingsPanel::SaveSettings() {
    SettingsSystem::SaveAudioSettings(audioSettings);
    SettingsSystem::SaveControlSettings(controlSettings);
    Log::Info("Settings saved");
}

void SettingsPanel::OnSFXSliderValueChanged(float value) {
    if (audioController) audioController->SetSFXVolume(value);
    audioSettings.SFXVolume = value;
}

void SettingsPanel::OnMusicSliderValueChanged(float value) {
    if (audioController) audioController->SetMusicVolume(value);
    audioSettings.MusicVolume = value;
}

}  // namespace romp

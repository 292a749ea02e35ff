/*
 * Converts linear volumes to decibels and hands them to the mixer under named parameters. The
 * stored settings pass through the same three setters that callers can use singly, so the
 * conversion is in one place.
 */
#include "meta/services/sound/audio_controller.h"

#include <cmath>

#include "meta/services/settings_system.h"
#include "platform/engine/audio/sound_mixer.h"

namespace romp {
namespace {

// Amplitude scale: 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB.
float Decibels(float volume) { return 20 * std::log10(volume); }

}  // namespace

void AudioController::Initialize() {
    const AudioSettings settings = SettingsSystem::GetAudioSettings();
    SetMixerSettings(settings.MasterVolume, settings.MusicVolume, settings.SFXVolume);
}

void AudioController::SetMixerSettings(float master, float music, float effects) {
    SetMasterVolume(master);
    SetMusicVolume(music);
    SetSFXVolume(effects);
}

void AudioController::SetMasterVolume(float volume) { Mixer().SetParameter("MasterVolume", Decibels(volume)); }
void AudioController::SetMusicVolume(float volume) { Mixer().SetParameter("MusicVolume", Decibels(volume)); }
void AudioController::SetSFXVolume(float volume) { Mixer().SetParameter("SFXVolume", Decibels(volume)); }

}  // namespace romp

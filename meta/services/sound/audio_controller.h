#pragma once

#include "platform/engine/scene/component.h"

namespace romp {

/// Sets the mixer's volumes: to the stored ones when it starts. Volumes are linear, and 1 is full.
class AudioController final : public Component {
public:
    static void Initialize();

    static void SetMixerSettings(float master, float music, float effects);
    static void SetMasterVolume(float volume);
    static void SetMusicVolume(float volume);
    static void SetSFXVolume(float volume);

private:
    void Start() override { Initialize(); }
};

}  // namespace romp

#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/enums.h"
#include "platform/base/observer_list.h"
#include "platform/engine/audio/sound_device.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/engine_service.h"

namespace romp {

class SoundSource;

/// Music and SFX both pass through Master.
enum class MixerGroup { Master, Music, SFX };
ROMP_ENUM(MixerGroup, Master, Music, SFX)

/// Marks the ears of the scene, usually on its camera. Of those that are enabled, the last to be enabled hears.
class SoundListener final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Passes the playing sources of an engine on to its sound device, through the volume of their groups.
class SoundMixer final : public EngineService {
public:
    explicit SoundMixer(std::unique_ptr<SoundDevice> device = MakeSilentDevice()) : device(std::move(device)) {}

    /// Sets "MasterVolume", "MusicVolume" or "SFXVolume": 0 dB is full and the most, minus infinity is silence.
    void SetParameter(std::string_view name, float decibels);

    /// The linear volume of what is sent to `group`, that of Master included.
    float Gain(MixerGroup group) const;

    /// The number of sounds that were playing at the end of the last frame.
    int VoiceCount() const { return voiceCount; }

    /// Raised with each source that is told to play.
    ObserverList<const SoundSource&> OnPlay;

    void Run(FramePhase phase) override;
    void OnPause(bool paused) override { device->SetPaused(paused); }

private:
    friend class SoundListener;
    friend class SoundSource;

    std::unique_ptr<SoundDevice> device;
    std::array<float, EnumEntries<MixerGroup>.size()> gains{1, 1, 1};
    std::vector<SoundSource*> sources;
    std::vector<SoundListener*> listeners;
    int voiceCount = 0;
};

/// The current engine's mixer; a silent one unless the host has added another.
SoundMixer& Mixer();

}  // namespace romp

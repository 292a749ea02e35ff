#include "platform/engine/audio/sound_source.h"

#include <algorithm>

#include "platform/engine/scene/component_registry.h"

namespace romp {

void SoundSource::Play() {
    Stop();
    if (!Clip || !IsRunning()) return;
    voice = Mixer().device->Play(Clip);
    Mixer().OnPlay.Raise(*this);
}

void SoundSource::OnEnable() { Mixer().sources.push_back(this); }

void SoundSource::OnDisable() {
    Stop();
    std::erase(Mixer().sources, this);
}

void SoundSource::UpdateVoice(float groupGain) {
    if (!voice) return;
    VoiceSettings settings{std::clamp(Volume, 0.0f, 1.0f) * groupGain, std::max(Pitch, 0.01f), Loop};
    if (Positional) settings.Place = {GetTransform().Position(), NearDistance, FarDistance};
    voice->Update(settings);
    if (voice->HasEnded()) Stop();
}

void RegisterSoundComponents(ComponentRegistry& registry) {
    registry.Add<SoundListener>();
    registry.Add<SoundSource>().Operation("Play", &SoundSource::Play).Operation("Stop", &SoundSource::Stop);
}

}  // namespace romp

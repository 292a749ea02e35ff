/*
 * Ties a component's settings to one voice of the mixer's device. Play creates the voice, the
 * mixer's call to UpdateVoice feeds it the current fields each frame, and Stop, an ended clip or
 * disabling destroys it.
 */
#include "platform/engine/audio/sound_source.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/component_registry.h"
#include "platform/engine/scene/frame_clock.h"

namespace romp {

void SoundSource::Play(float delay) {
    // Comes before the check, so the old sound is cut even when no new one can start.
    Stop();
    if (!Clip || !IsRunning()) return;
    voice = Mixer().device->Play(Clip);
    delayLeft = delay;
    Mixer().OnPlay.Raise(*this);
}

void SoundSource::OnEnable() { Mixer().sources.push_back(this); }

void SoundSource::OnDisable() {
    Stop();
    std::erase(Mixer().sources, this);
}

void SoundSource::UpdateVoice(float groupGain) {
    if (!voice) return;
    // The voice stays silent until its first Update. With 0.02 s frames, a delay of 0.05 takes
    // three frames to run down, and the fourth starts the sound.
    if (delayLeft > 0) {
        delayLeft -= FrameTime().Delta;
        return;
    }
    VoiceSettings settings{std::clamp(Volume, 0.0f, 1.0f) * groupGain, std::max(Pitch, 0.01f), Loop};
    if (Positional) settings.Place = {GetTransform().Position(), NearDistance, FarDistance};
    voice->Update(settings);
    if (voice->HasEnded()) Stop();
}

SoundVariation VariationOf(int repeat, float pitchSpread, float startSpread) {
    // The fractional parts of multiples of these two irrational numbers fill their range more evenly than random
    // draws do, and independently of each other.
    const auto spread = [repeat](double step) {
        return static_cast<float>(std::fmod(step * static_cast<double>(repeat), 1.0));
    };
    // For repeat 1 and a pitchSpread of 0.1, the pitch is 1 + 0.1 * (2 * 0.755 - 1), about 1.051.
    // A negative repeat would give negative fractions and leave both ranges.
    return {1 + pitchSpread * (2 * spread(0.7548776662) - 1), startSpread * spread(0.6180339887)};
}

void RegisterSoundComponents(ComponentRegistry& registry) {
    registry.Add<SoundListener>();
    registry.Add<SoundSource>().Operation("Play", &SoundSource::Play).Operation("Stop", &SoundSource::Stop);
}

}  // namespace romp

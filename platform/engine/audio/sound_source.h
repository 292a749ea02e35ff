#pragma once

#include <memory>

#include "platform/engine/audio/sound_mixer.h"

namespace romp {

class ComponentRegistry;

/// Plays one clip at a time; an object may have many. Changes to its fields, other than the clip, are
/// heard at once. It plays only while it is running, and stops when it is disabled.
class SoundSource final : public Component {
public:
    Asset<SoundClip> Clip;
    MixerGroup Group = MixerGroup::SFX;
    float Volume = 1;  ///< Linear, 0 to 1.
    float Pitch = 1;   ///< 2 is an octave up, and twice as fast.
    bool Loop = false;

    bool Positional = false;  ///< Comes from the object's place, as heard by the SoundListener.
    float NearDistance = 8;   ///< Full volume within this.
    float FarDistance = 45;   ///< Silent beyond this.

    ROMP_FIELDS(Clip, Group, Volume, Pitch, Loop, Positional, NearDistance, FarDistance)

    /// From the start of the clip, after `delay` seconds of frame time. Does nothing without one.
    void Play(float delay = 0);
    void Stop() { voice.reset(); }
    bool IsPlaying() const { return voice != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SoundMixer;

    void UpdateVoice(float groupGain);

    std::unique_ptr<Voice> voice;
    float delayLeft = 0;
};

/// How the `repeat`th playing of a sound differs from the others, so that repeats neither sound mechanical nor, when
/// they start together, add up in phase. Any run of repeats spreads evenly over both ranges.
struct SoundVariation {
    float Pitch = 1;  ///< Within `pitchSpread` of 1, either way.
    float Delay = 0;  ///< Seconds, below `startSpread`.
};
SoundVariation VariationOf(int repeat, float pitchSpread, float startSpread);

void RegisterSoundComponents(ComponentRegistry& registry);

}  // namespace romp

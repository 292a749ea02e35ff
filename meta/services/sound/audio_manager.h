#pragma once

#include "meta/services/sound/audio_system.h"
#include "platform/engine/audio/sound_source.h"

namespace romp {

/// The sound table. Of several rows for one type the first counts.
struct AudioLibrary {
    struct Sound {
        SoundType type = SoundType::None;
        Asset<SoundClip> clip;
        MixerGroup mixerGroup = MixerGroup::SFX;
        float volume = 1;
        float pitch = 1;
        bool loop = false;

        ROMP_FIELDS(type, clip, mixerGroup, volume, pitch, loop)
    };

    std::vector<Sound> sounds;

    ROMP_FIELDS(sounds)
};

/// The pool of sources behind AudioSystem. It plays the music of the active scene, and gives every button its click.
class AudioManager final : public Component {
public:
    static inline PerEngine<Ref<AudioManager>> instance;

    void Play(SoundType type);
    void Stop(SoundType type);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void PlayMusicOf(const std::string& scene);
    /// Logs a type that has no row.
    const AudioLibrary::Sound* RowOf(SoundType type) const;
    SoundSource* TakeSource();
    SoundSource& AddSource();

    Asset<AudioLibrary> library;
    std::vector<SoundSource*> audioSources;
    SoundType music = SoundType::None;
};

}  // namespace romp

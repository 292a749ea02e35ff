#pragma once

#include <deque>

#include "platform/engine/audio/sound_source.h"
#include "platform/engine/scene/object_template.h"

namespace romp {

/// Plays the sounds that come from characters, from a pool of positional sources that only grows. A source follows
/// its character, and a character's new sound fades out its last one.
class CharacterAudioManager final : public Component {
public:
    static inline PerEngine<Ref<CharacterAudioManager>> Instance;

    ROMP_FIELDS(audioSourceTemplate, audioMixerGroup, sourcesCount, volume, fadeOutDuration, characterOffset,
                fallingScreamClip, fallingScreamCanBePlayed, fallingScreamOnlyLocal, footstepClip, footstepCanBePlayed,
                footstepOnlyLocal)

    /// The target may be none.
    void PlaySound(const Asset<SoundClip>& clip, Transform* followTarget);
    void StopSound(const Transform* followTarget);

    void PlayFallingSound(Transform& followTarget, bool isLocal);
    void StopFallingSound(const Transform& followTarget);
    void PlayFootstepSound(Transform& followTarget, bool isLocal);

private:
    struct PooledSource {
        Ref<SoundSource> Source;
        Ref<Transform> Target;
        bool IsActiveSound = false;  ///< The one that its target's next sound, or StopSound, fades out.
        RoutineHandle Fading;
    };

    void OnCreate() override;
    void LateUpdate() override;

    PooledSource& AddSource();
    void Follow(const PooledSource& pooled) const;
    Routine FadeOut(Ref<SoundSource> source);

    Asset<ObjectTemplate> audioSourceTemplate;
    MixerGroup audioMixerGroup = MixerGroup::SFX;
    int sourcesCount = 6;
    float volume = 0.5f;
    float fadeOutDuration = 1;
    Vector3 characterOffset{0, 1.5f, 0};
    Asset<SoundClip> fallingScreamClip;
    bool fallingScreamCanBePlayed = false;
    bool fallingScreamOnlyLocal = false;
    Asset<SoundClip> footstepClip;
    bool footstepCanBePlayed = true;
    bool footstepOnlyLocal = true;

    std::deque<PooledSource> audioSources;
    int plays = 0;
};

}  // namespace romp

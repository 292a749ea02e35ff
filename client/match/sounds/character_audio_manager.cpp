#include "client/match/sounds/character_audio_manager.h"

#include <algorithm>

namespace romp {
namespace {

/// How far a sound may start off its pitch, as a fraction, and how late, in seconds.
constexpr float PitchSpread = 0.06f;
constexpr float StartSpread = 0.08f;

}  // namespace

void CharacterAudioManager::PlaySound(const Asset<SoundClip>& clip, Transform* followTarget) {
    StopSound(followTarget);
    const auto idle =
        std::ranges::find_if(audioSources, [](const auto& pooled) { return !pooled.Source->IsPlaying(); });
    PooledSource& pooled = idle != audioSources.end() ? *idle : AddSource();

    // A short clip ends before its fade does, and that fade must not silence the source's next sound.
    pooled.Fading.Stop();
    pooled.Target = followTarget;
    pooled.IsActiveSound = true;
    pooled.Source->Clip = clip;
    pooled.Source->Volume = volume;
    // Steps of one clip at one pitch would sound mechanical, and those that start together would add up in phase.
    const SoundVariation variation = VariationOf(++plays, PitchSpread, StartSpread);
    pooled.Source->Pitch = variation.Pitch;
    Follow(pooled);
    pooled.Source->Play(variation.Delay);
}

void CharacterAudioManager::StopSound(const Transform* followTarget) {
    if (!followTarget) return;
    for (PooledSource& pooled : audioSources) {
        if (pooled.Target == followTarget && std::exchange(pooled.IsActiveSound, false))
            pooled.Fading = StartRoutine(FadeOut(pooled.Source));
    }
}

void CharacterAudioManager::PlayFallingSound(Transform& followTarget, bool isLocal) {
    if (fallingScreamCanBePlayed && (!fallingScreamOnlyLocal || isLocal)) PlaySound(fallingScreamClip, &followTarget);
}

void CharacterAudioManager::StopFallingSound(const Transform& followTarget) {
    if (fallingScreamCanBePlayed) StopSound(&followTarget);
}

void CharacterAudioManager::PlayFootstepSound(Transform& followTarget, bool isLocal) {
    if (footstepCanBePlayed && (!footstepOnlyLocal || isLocal)) PlaySound(footstepClip, &followTarget);
}

void CharacterAudioManager::OnCreate() {
    if (Instance()) return Object().Destroy();
    Instance() = this;
    while (std::ssize(audioSources) < sourcesCount) AddSource();
}

void CharacterAudioManager::LateUpdate() {
    for (const PooledSource& pooled : audioSources) {
        if (pooled.Source->IsPlaying()) Follow(pooled);
    }
}

CharacterAudioManager::PooledSource& CharacterAudioManager::AddSource() {
    const Ref<SoundSource> source = audioSourceTemplate->Instantiate(&Object()).Find<SoundSource>();
    source->Group = audioMixerGroup;
    return audioSources.emplace_back(PooledSource{source});
}

void CharacterAudioManager::Follow(const PooledSource& pooled) const {
    if (pooled.Target) pooled.Source->GetTransform().SetPosition(pooled.Target->Position() + characterOffset);
}

Routine CharacterAudioManager::FadeOut(Ref<SoundSource> source) {
    const float start = source->Volume;
    for (float time = 0; time < fadeOutDuration; time += FrameTime().Delta) {
        source->Volume = start * (1 - time / fadeOutDuration);
        co_await NextFrame();
    }
    source->Volume = 0;
    source->Stop();
}

}  // namespace romp

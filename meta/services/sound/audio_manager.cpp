/*
 * Plays the sounds of a table on a pool of sources that are reused and grow in number on demand. A
 * request looks up the type's row, copies it onto an idle source and starts that; the source keeps
 * its clip while it plays, which is how a stop request finds it again. Music goes the same way,
 * chosen by the active scene's name at start and on each scene change.
 */
#include "meta/services/sound/audio_manager.h"

#include <algorithm>

#include "meta/services/first_instance.h"
#include "meta/services/sound/button_sound_player.h"
#include "platform/base/log.h"
#include "platform/engine/ui/controls/button.h"

namespace romp {
namespace {

constexpr int poolSize = 3;
// Bounds the pool's growth: with 100 sources playing, a further sound is dropped with a warning.
constexpr std::size_t MaxSources = 100;

}  // namespace

void AudioManager::Play(SoundType type) {
    const AudioLibrary::Sound* row = RowOf(type);
    if (!row) return;
    SoundSource* source = TakeSource();
    if (!source) return Log::Warning("No available AudioSource in the pool!");

    source->Clip = row->clip;
    source->Group = row->mixerGroup;
    source->Volume = row->volume;
    source->Pitch = row->pitch;
    source->Loop = row->loop;
    source->Play();
}

void AudioManager::Stop(SoundType type) {
    const AudioLibrary::Sound* row = RowOf(type);
    if (!row) return;
    // Matches by clip, so two types that share a clip are not told apart, and only the first
    // playing match stops.
    const auto source = std::ranges::find_if(
        audioSources, [&](SoundSource* one) { return one->Clip == row->clip && one->IsPlaying(); });
    if (source != audioSources.end()) (*source)->Stop();
}

void AudioManager::OnCreate() {
    if (!BecomeLastingInstance(*this, instance())) return;
    Listen(Button::OnAnyClick(), [](Button& button) { button.Object().FindOrAdd<ButtonSoundPlayer>().PlaySound(); });

    library = Assets().LoadIfPresent<AudioLibrary>("AudioLibrary");
    // The pool then stays empty, and each request ends at the lookup with a warning.
    if (!library) return Log::Error("AudioLibrary not found in Resources folder!");
    for (int count = 0; count < poolSize; ++count) AddSource();
}

void AudioManager::Start() {
    PlayMusicOf(Scenes().ActiveSceneName());
    Listen(Scenes().OnActiveSceneChanged, &AudioManager::PlayMusicOf);
}

void AudioManager::Update() {
    for (SoundSource* source : audioSources) {
        if (!source->IsPlaying()) source->Clip = nullptr;
    }
}

void AudioManager::PlayMusicOf(const std::string& scene) {
    // The new type is stored before the comparison. From one non-menu scene to another it is
    // GameMusic both times, so the track plays on without a restart.
    const SoundType previous = std::exchange(music, scene == "Menu" ? SoundType::MenuMusic : SoundType::GameMusic);
    if (previous == music) return;
    if (previous != SoundType::None) Stop(previous);
    Play(music);
}

const AudioLibrary::Sound* AudioManager::RowOf(SoundType type) const {
    if (library) {
        const auto row = std::ranges::find(library->sounds, type, &AudioLibrary::Sound::type);
        if (row != library->sounds.end()) return &*row;
    }
    Log::Warning("Sound type: {} not found!", EnumName(type));
    return nullptr;
}

SoundSource* AudioManager::TakeSource() {
    const auto idle = std::ranges::find(audioSources, false, &SoundSource::IsPlaying);
    if (idle != audioSources.end()) return *idle;
    return audioSources.size() < MaxSources ? &AddSource() : nullptr;
}

SoundSource& AudioManager::AddSource() { return *audioSources.emplace_back(&Object().Add<SoundSource>()); }

}  // namespace romp

/*
 * Forwards requests to the AudioManager that start-up creates, and drops them silently while there
 * is none to take them.
 */
#include "meta/services/sound/audio_system.h"

#include "meta/services/sound/audio_manager.h"
#include "platform/engine/scene/scene_manager.h"

namespace romp {

void AudioSystem::Initialize() { Scenes().CreateObject("AudioSystem").Add<AudioManager>(); }

void AudioSystem::Play(SoundType type) {
    if (const auto& manager = AudioManager::instance()) manager->Play(type);
}

void AudioSystem::Stop(SoundType type) {
    if (const auto& manager = AudioManager::instance()) manager->Stop(type);
}

}  // namespace romp

#pragma once

#include "meta/services/sound/audio_system.h"
#include "platform/engine/scene/component.h"

namespace romp {

/// Sounds the opening and the closing of the window that it is on.
class WindowSounds final : public Component {
private:
    void OnEnable() override { AudioSystem::Play(SoundType::OpenWindow); }
    void OnDisable() override { AudioSystem::Play(SoundType::CloseWindow); }
};

}  // namespace romp

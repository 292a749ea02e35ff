#pragma once

#include "client/match/characters/player_view_provider.h"
#include "meta/services/sound/audio_system.h"

namespace romp {

/// Plays the sound of the local player's jumps.
class JampSoundPlayer final : public Component {
public:
    ROMP_FIELDS(playerViewProvider)

    static void PlaySondJamp() { AudioSystem::Play(SoundType::Jump); }

private:
    void OnCreate() override {
        if (playerViewProvider) Listen(playerViewProvider->OnJump, PlaySondJamp);
    }

    Ref<PlayerViewProvider> playerViewProvider;
};

}  // namespace romp

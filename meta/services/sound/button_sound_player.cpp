/*
 * Chooses a sound by the button's Interactable flag at the moment of the call, and plays it unless
 * the choice is None.
 */
#include "meta/services/sound/button_sound_player.h"

#include "platform/engine/ui/controls/button.h"

namespace romp {

void ButtonSoundPlayer::PlaySound() const {
    const Ref<Button> button = Object().Find<Button>();
    const SoundType sound = button->Interactable ? activeClickSound : inactiveClickSound;
    if (sound != SoundType::None) AudioSystem::Play(sound);
}

}  // namespace romp

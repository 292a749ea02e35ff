/*
 * Passes the footsteps, falls and landings of one character on to the shared
 * CharacterAudioManager. The notices are not addressed to a single character, so each handler
 * first checks that its own is meant: by entity for falls and landings, by model object for
 * footsteps. The fall and landing subscriptions last from OnEnable to OnDisable, while the views
 * that the handlers compare against are looked up in OnCreate and Start.
 */
#include "client/match/sounds/character_sound_controller.h"

#include "client/match/characters/player_character_view.h"
#include "client/match/characters/player_view.h"
#include "client/match/sounds/character_audio_manager.h"
#include "meta/customisation/animation_provider.h"
#include "platform/views/sim_events.h"
#include "simulation/model/events.h"

namespace romp {

void CharacterSoundController::OnCreate() { entityView = Object().Find<SimEntityView>(); }

void CharacterSoundController::OnEnable() {
    falling = SubscribeToEvent<EventOnCharacterFalling>([this](const auto& event) { OnCharacterFalling(event); });
    landed = SubscribeToEvent<EventOnCharacterLanded>([this](const auto& event) { OnCharacterLanded(event); });
}

void CharacterSoundController::Start() {
    if (!CharacterAudioManager::Instance() && !IsActive()) return Destroy();
    playerView = Object().Find<PlayerView>();
    characterView = Object().Find<PlayerCharacterView>();
    Listen(AnimationProvider::OnFootstep(), &CharacterSoundController::OnCharacterFootstep);
}

void CharacterSoundController::OnDisable() {
    falling.Reset();
    landed.Reset();
}

void CharacterSoundController::OnCharacterFootstep(const Transform& model) {
    // The signal carries the model that stepped, so comparing object addresses picks out this
    // character's own steps.
    if (!footstepSound || !characterView || characterView->CharacterModel() != &model.Object()) return;
    if (const auto& manager = CharacterAudioManager::Instance()) manager->PlayFootstepSound(GetTransform(), IsLocal());
}

void CharacterSoundController::OnCharacterFalling(const EventOnCharacterFalling& event) {
    if (!fallingSound || event.characterRef != entityView->Entity()) return;
    Log::Info("OnCharacterFalling");
    if (const auto& manager = CharacterAudioManager::Instance()) manager->PlayFallingSound(GetTransform(), IsLocal());
}

void CharacterSoundController::OnCharacterLanded(const EventOnCharacterLanded& event) {
    // The switch for the falling sound guards its end as well, since landing stops what
    // OnCharacterFalling started.
    if (!fallingSound || event.characterRef != entityView->Entity()) return;
    if (const auto& manager = CharacterAudioManager::Instance()) manager->StopFallingSound(GetTransform());
}

// False without a PlayerView, and also before Start has looked it up.
bool CharacterSoundController::IsLocal() const { return playerView && playerView->IsLocalPlayer(); }

}  // namespace romp

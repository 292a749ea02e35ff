/*
 * Declares the component that decides which of a character's sounds are played and whether they
 * count as the local player's. The handlers read the two switches at every notice, so a change
 * takes effect with the next one.
 */
#pragma once

#include "platform/views/sim_entity_view.h"

namespace romp {

class PlayerCharacterView;
class PlayerView;
struct EventOnCharacterFalling;
struct EventOnCharacterLanded;

/// Turns one character's steps and falls into sounds of the CharacterAudioManager.
class CharacterSoundController final : public Component {
public:
    ROMP_FIELDS(fallingSound, footstepSound)

    bool IsActive() const { return fallingSound || footstepSound; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void OnCharacterFootstep(const Transform& model);
    void OnCharacterFalling(const EventOnCharacterFalling& event);
    void OnCharacterLanded(const EventOnCharacterLanded& event);
    bool IsLocal() const;

    bool fallingSound = false;
    bool footstepSound = false;

    // The falling and landing handlers use it unchecked, so the object must have a SimEntityView.
    Ref<SimEntityView> entityView;
    Ref<PlayerView> playerView;  ///< None for a bot.
    Ref<PlayerCharacterView> characterView;
    // Filled in OnEnable and reset in OnDisable, like the one below.
    Subscription falling;
    Subscription landed;
};

}  // namespace romp

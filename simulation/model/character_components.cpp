/*
 * Finds the character that a player controls, and moves a character's respawn point while
 * announcing real changes of position.
 */
#include "simulation/model/character_components.h"

#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/events.h"
#include "simulation/model/signals.h"

namespace romp {

EntityHandle CharacterOf(const SimFrame& frame, PlayerSlot player) {
    for (auto [character, link] : frame.Each<PlayerLink>()) {
        if (link.Player == player) return character;
    }
    // An empty handle means that no character is linked to the player, for instance after a bot
    // took over.
    return {};
}

void RespawnPosition::SetDataWithoutNotification(FixedVector3 newPosition, FixedQuaternion newRotation) {
    *this = {newPosition, position, newRotation};
}

void RespawnPosition::SetData(SimFrame& frame, EntityHandle character, FixedVector3 newPosition,
                              FixedQuaternion newRotation) {
    SetDataWithoutNotification(newPosition, newRotation);
    // Compares the values just stored. A change of rotation alone is kept but not announced.
    if (position == prevPosition) return;
    frame.Events().Raise(EventRespawnPositionChanged{.newPosition = newPosition});
    frame.Raise(OnRespawnPositionChanged{character, newPosition});
}

}  // namespace romp

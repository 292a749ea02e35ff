/*
 * Compares each slot's input flag with the stored connection state and raises a signal only where
 * they differ.
 */
#include "platform/sim/frame/player_connection_system.h"

#include "platform/sim/frame/sim_frame.h"

namespace romp {

void PlayerConnectionSystem::Update(SimFrame& frame) {
    for (int slot = 0; slot < frame.PlayerCount(); ++slot) {
        const PlayerSlot player = PlayerSlot::FromIndex(slot);
        const bool present = !IsFlagSet(frame.GetPlayerInputFlags(player), InputFlags::PlayerNotPresent);
        if (present == frame.IsPlayerConnected(player)) continue;

        // Stored before the signal, so handlers see the new state and an unchanged flag raises
        // nothing next time.
        frame.SetPlayerConnected(player, present);
        if (present) {
            frame.Raise(OnPlayerConnected{player});
        } else {
            frame.Raise(OnPlayerDisconnected{player});
        }
    }
}

}  // namespace romp

/*
 * Tests a player's record by encoding it, and again after shortening the name, so a record that
 * already fits comes back unchanged.
 */
#include "simulation/model/runtime_player.h"

#include "platform/base/log.h"
#include "platform/sim/frame/fixed_string.h"

namespace romp {

RuntimePlayer RuntimePlayer::FitToSend(RuntimePlayer player) {
    if (ToByteArray(player)) return player;
    if (player.PlayerName) {
        std::string shown = FixedString::FromUtf8(*player.PlayerName).ToUtf8();
        // An unchanged name needs neither a warning nor a copy; the record's size then lies
        // elsewhere.
        if (shown != *player.PlayerName) {
            Log::Warning("The player's name of {} bytes is cut to fit the player's record", player.PlayerName->size());
            player.PlayerName = std::move(shown);
        }
    }
    if (!ToByteArray(player) && player.BodyId) {
        Log::Warning("The player's skin of {} bytes is left out of the player's record, which it would not fit",
                     player.BodyId->size());
        player.BodyId.reset();
    }
    return player;
}

}  // namespace romp

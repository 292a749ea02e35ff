/*
 * Copies each player's input of the tick into the holder that the movement and sprint rules read.
 */
#include "simulation/systems/character/player_input_system.h"

#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/character_components.h"
#include "simulation/model/globals.h"

namespace romp {

void PlayerInputSystem::Update(SimFrame& frame) {
    for (auto [character, link, holder] : frame.Each<PlayerLink, InputHolder>()) {
        // A character without a player keeps what its holder already contains.
        if (!link.Player) continue;
        const Input& input = GetPlayerInput(frame, link.Player.Index());
        // Jump counts on the press alone, sprint for as long as it is held.
        holder.SetInput(input.Direction, input.Jump.WasPressed(), input.Sprint.IsDown());
    }
}

}  // namespace romp

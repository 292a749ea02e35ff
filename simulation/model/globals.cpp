/*
 * Reads and updates the inputs that the frame's globals hold per player slot, checking the slot
 * before it indexes the array.
 */
#include "simulation/model/globals.h"

#include <stdexcept>

namespace romp {
namespace {

int CheckedSlot(int player) {
    if (player < 0 || player >= MaxPlayers) throw std::out_of_range("player");
    return player;
}

}  // namespace

const Input& GetPlayerInput(const SimFrame& frame, int player) {
    return frame.Global<GameGlobals>().input[CheckedSlot(player)];
}

void SetPlayerInput(SimFrame& frame, int player, const Input& received) {
    Input& stored = frame.Global<GameGlobals>().input[CheckedSlot(player)];
    // Only the down state is taken over; the received ticks are mere 0 or 1 markers, so Update
    // stamps changes with this frame's number.
    for (const auto button :
         {&Input::Action, &Input::Attack, &Input::Defend, &Input::Hit, &Input::Jump, &Input::Sprint}) {
        (stored.*button).Update(frame.Number(), (received.*button).IsDown());
    }
    stored.Direction = received.Direction;
}

}  // namespace romp

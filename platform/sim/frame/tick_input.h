#pragma once

#include <array>

#include "platform/base/bit_stream.h"
#include "platform/base/enums.h"
#include "platform/sim/frame/player_slot.h"

namespace romp {

enum class InputFlags : uint8_t {
    None = 0,
    Repeatable = 1,        ///< May stand in for later input that is late.
    PlayerNotPresent = 2,  ///< The slot is empty, or its player is disconnected.
    ReplacedByServer = 4,  ///< The player's own input missed its deadline.
    Command = 8,           ///< A command came with this tick.
};
ROMP_FLAGS(InputFlags, None, Repeatable, PlayerNotPresent, ReplacedByServer, Command)

/// What one slot sends into one tick, as it came off the wire. The bytes are borrowed, and empty means nothing was
/// sent. Whatever does not decode is dropped with a warning.
struct SlotInput {
    InputFlags Flags = InputFlags::PlayerNotPresent;
    ByteView Input;
    ByteView Command;
    ByteView PlayerData;
};

using TickInput = std::array<SlotInput, MaxPlayers>;

}  // namespace romp

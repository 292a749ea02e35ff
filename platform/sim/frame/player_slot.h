#pragma once

#include <compare>
#include <cstdint>

#include "platform/base/fields.h"

namespace romp {

inline constexpr int MaxPlayers = 6;

/// A player's seat in a match, or none.
struct PlayerSlot {
    int32_t Stored = 0;  ///< The slot number plus one; 0 is no player.

    static constexpr PlayerSlot FromIndex(int slot) { return {slot + 1}; }

    /// 0 to `MaxPlayers` - 1, or -1 for no player.
    constexpr int Index() const { return *this ? Stored - 1 : -1; }
    constexpr bool IsValid() const { return Stored >= 0 && Stored <= MaxPlayers; }

    constexpr explicit operator bool() const { return Stored > 0 && Stored <= MaxPlayers; }
    constexpr auto operator<=>(const PlayerSlot&) const = default;

    ROMP_FIELDS(Stored)
};

}  // namespace romp

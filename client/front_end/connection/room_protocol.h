#pragma once

#include <cstdint>

#include "platform/net/relay/match_messages.h"

/// What the clients of one room tell each other through the relay.
namespace romp {

struct RoomProperty {
    static constexpr const char* MapGuid = RoomMapProperty;  ///< Matchmaking pairs equal ones.
    static constexpr const char* HideRoom = "HIDE-ROOM";     ///< Whether the start ends matchmaking into the room.
    static constexpr const char* Started = "STARTED";        ///< Present once the match is running.
};

struct PlayerProperty {
    static constexpr const char* SavedCharacter = "SavedCharacter";          ///< The skin, as JSON text.
    static constexpr const char* LastSavedCharacter = "LastSavedCharacter";  ///< The same, once changed in a match.
    static constexpr const char* IsAuto = "IsAuto";  ///< Whether the game chose to start, not friends.
};

struct RoomEventCode {
    static constexpr std::uint8_t StartGame = 110;
    static constexpr std::uint8_t Countdown = 111;  ///< With the seconds left.
};

}  // namespace romp

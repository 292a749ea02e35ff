#pragma once

#include <string>
#include <vector>

#include "platform/net/relay/properties.h"

namespace romp {

inline constexpr int MaxRoomPlayers = 8;
constexpr bool IsPlayerLimit(int count) { return count >= 1 && count <= MaxRoomPlayers; }

/// Of a nickname, a room name, a client id or an application's id and version.
inline constexpr size_t MaxNameBytes = 128;

/// Someone in a room, as everyone there sees them. The name and properties are the peer's own text: show them plainly.
struct RoomPlayer {
    int32_t ActorNumber = 0;  ///< From 1, in order of arrival; kept through a rejoin. 0 outside a room.
    std::string NickName;
    Properties CustomProperties;

    ROMP_FIELDS(ActorNumber, NickName, CustomProperties)
};

/// A room as its players see it.
struct RoomState {
    std::string Name;
    int32_t MaxPlayers = 0;
    bool IsVisible = true;  ///< Random matchmaking may pick it.
    bool IsOpen = true;     ///< It takes newcomers. It stops when its match can no longer be replayed from the start.
    int32_t MasterActorNumber = 0;
    Properties CustomProperties;
    std::vector<RoomPlayer> Players;  ///< Those now connected, by actor number.

    /// Null when that player is not connected.
    RoomPlayer* FindPlayer(int actorNumber);
    /// Replaces a player of the same actor number.
    void AddPlayer(const RoomPlayer& player);
    void RemovePlayer(int actorNumber);

    ROMP_FIELDS(Name, MaxPlayers, IsVisible, IsOpen, MasterActorNumber, CustomProperties, Players)
};

/// A change to a room; what is absent stays as it is.
struct RoomChange {
    Properties CustomProperties;
    std::optional<int32_t> MaxPlayers;
    std::optional<bool> IsVisible;
    std::optional<bool> IsOpen;  ///< Only the relay changes this.

    /// False, with nothing changed, when the properties would grow too large.
    bool ApplyTo(RoomState& room) const;

    ROMP_FIELDS(CustomProperties, MaxPlayers, IsVisible, IsOpen)
};

/// What a new room is made with.
struct RoomOptions {
    bool IsVisible = true;
    int32_t MaxPlayers = MaxRoomPlayers;
    std::vector<std::string> Plugins;  ///< A room can host a match only when this names MatchPluginName.
    Properties CustomProperties;
    std::vector<std::string> ListedProperties;  ///< The keys that a random join's filter can match.
    int32_t PlayerTtlMs = 0;                    ///< How long a dropped player's place is kept for a rejoin.
    int32_t EmptyRoomTtlMs = 0;                 ///< How long the room outlives its last connected player.

    ROMP_FIELDS(IsVisible, MaxPlayers, Plugins, CustomProperties, ListedProperties, PlayerTtlMs, EmptyRoomTtlMs)
};

inline constexpr std::string_view MatchPluginName = "RompMatch";

/// Why a room was not entered.
enum class ReturnCode : int16_t {
    RoomNotFound = 1,
    RoomFull = 2,
    RoomClosed = 3,
    InvalidRoomOptions = 4,
    ServerFull = 5,
    PlayerStillActive = 32746,
    RejoinerNotFound = 32748,
    NoRandomMatchFound = 32760,
};
ROMP_ENUM(ReturnCode, RoomNotFound, RoomFull, RoomClosed, InvalidRoomOptions, ServerFull, PlayerStillActive,
          RejoinerNotFound, NoRandomMatchFound)

/// A sentence for the player.
std::string_view Describe(ReturnCode code);

/// A message from a room's master to its players.
struct RoomEvent {
    uint8_t Code = 0;
    std::optional<int32_t> Content;

    ROMP_FIELDS(Code, Content)
};

enum class EventReceivers : uint8_t { Others, All };
ROMP_ENUM(EventReceivers, Others, All)

}  // namespace romp

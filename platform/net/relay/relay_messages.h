#pragma once

#include "platform/net/relay/match_messages.h"
#include "platform/net/relay/room.h"

namespace romp {

enum class EntryMode : uint8_t { RandomOrCreate, Create, Join, Rejoin };
ROMP_ENUM(EntryMode, RandomOrCreate, Create, Join, Rejoin)

/// Asks for a place in a room. Only clients of one application id and version meet.
struct EnterRoom {
    EntryMode Mode = EntryMode::RandomOrCreate;
    std::string RoomName;  ///< Join and Rejoin.
    Properties Filter;     ///< RandomOrCreate.
    RoomOptions Options;   ///< RandomOrCreate and Create.
    std::string AppId;
    std::string AppVersion;
    RoomPlayer Player;

    ROMP_FIELDS(Mode, RoomName, Filter, Options, AppId, AppVersion, Player)
};

struct SetPlayerProperties {
    Properties Changes;

    ROMP_FIELDS(Changes)
};

struct RaiseRoomEvent {
    RoomEvent Event;
    EventReceivers Receivers = EventReceivers::Others;

    ROMP_FIELDS(Event, Receivers)
};

/// From a client to the relay.
using RelayRequest = OneOf<MatchRequest, EnterRoom, SetPlayerProperties, RoomChange, RaiseRoomEvent>;

struct RoomEntered {
    int32_t ActorNumber = 0;
    RoomState Room;

    ROMP_FIELDS(ActorNumber, Room)
};

struct EntryRefused {
    EntryMode Mode = EntryMode::RandomOrCreate;
    ReturnCode Code = ReturnCode::RoomNotFound;

    ROMP_FIELDS(Mode, Code)
};

struct PlayerEntered {
    RoomPlayer Player;

    ROMP_FIELDS(Player)
};

struct PlayerLeft {
    int32_t ActorNumber = 0;
    int32_t MasterActorNumber = 0;  ///< From now on.

    ROMP_FIELDS(ActorNumber, MasterActorNumber)
};

struct PlayerPropertiesChanged {
    int32_t ActorNumber = 0;
    Properties Changes;

    ROMP_FIELDS(ActorNumber, Changes)
};

/// The master has gone quiet, and another player has taken over while it may yet come back.
struct MasterSwitched {
    int32_t MasterActorNumber = 0;

    ROMP_FIELDS(MasterActorNumber)
};

/// From the relay to a client.
using RelayNotice = OneOf<MatchNotice, RoomEntered, EntryRefused, PlayerEntered, PlayerLeft, PlayerPropertiesChanged,
                          RoomChange, RoomEvent, MasterSwitched>;

}  // namespace romp

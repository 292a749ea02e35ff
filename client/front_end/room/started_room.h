#pragma once

#include "client/front_end/connection/room_protocol.h"
#include "platform/net/relay/matchmaking_client.h"

namespace romp {

/// Tells those who enter later that the match is running, or keeps them out if the room is to be hidden. Does nothing
/// unless this client is the master of a room that is not marked yet.
inline void MarkRoomStarted(MatchmakingClient& client) {
    if (!client.IsMasterClient()) return;
    const Properties& properties = client.CurrentRoom()->CustomProperties;
    if (properties.Find(RoomProperty::Started)) return;

    RoomChange start{.CustomProperties = {{RoomProperty::Started, true}}};
    if (properties.Get<bool>(RoomProperty::HideRoom).value_or(false)) start.IsVisible = false;
    client.ChangeRoom(start);
}

}  // namespace romp

/*
 * Keeps a room's list of players, applies changes to the room and words the reasons for a refused
 * entry. AddPlayer removes before it inserts and then sorts, which keeps one entry per actor
 * number, in ascending order.
 */
#include "platform/net/relay/room.h"

#include <algorithm>

namespace romp {

// The pointer leads into Players, so adding or removing a player can invalidate it.
RoomPlayer* RoomState::FindPlayer(int actorNumber) {
    const auto found = std::ranges::find(Players, actorNumber, &RoomPlayer::ActorNumber);
    return found == Players.end() ? nullptr : &*found;
}

void RoomState::AddPlayer(const RoomPlayer& player) {
    RemovePlayer(player.ActorNumber);
    Players.push_back(player);
    std::ranges::sort(Players, {}, &RoomPlayer::ActorNumber);
}

void RoomState::RemovePlayer(int actorNumber) {
    std::erase_if(Players, [&](const RoomPlayer& player) { return player.ActorNumber == actorNumber; });
}

bool RoomChange::ApplyTo(RoomState& room) const {
    // The merge is the one step that can fail, so it comes before the other fields are touched.
    if (!room.CustomProperties.Merge(CustomProperties)) return false;
    room.MaxPlayers = MaxPlayers.value_or(room.MaxPlayers);
    room.IsVisible = IsVisible.value_or(room.IsVisible);
    room.IsOpen = IsOpen.value_or(room.IsOpen);
    return true;
}

std::string_view Describe(ReturnCode code) {
    switch (code) {
        case ReturnCode::RoomNotFound: return "The room no longer exists";
        case ReturnCode::RoomFull: return "The room is full";
        case ReturnCode::RoomClosed: return "The room takes no new players";
        case ReturnCode::InvalidRoomOptions: return "The server cannot make such a room";
        case ReturnCode::ServerFull: return "The server is full";
        case ReturnCode::PlayerStillActive: return "You are still in this room";
        case ReturnCode::RejoinerNotFound: return "Your place in the room was not kept";
        case ReturnCode::NoRandomMatchFound: return "No room matches";
    }
    // Reached for a number that names no ReturnCode, which gets an empty text.
    return {};
}

}  // namespace romp

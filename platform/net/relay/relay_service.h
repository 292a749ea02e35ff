#pragma once

#include <map>
#include <unordered_map>

#include "platform/net/relay/relay_room.h"

namespace romp {

/// What bounds a relay's memory.
struct RelayLimits {
    size_t MaxRooms = 512;
    size_t MaxRoomsPerUser = 2;   ///< Made by one user who is still in them.
    size_t MaxRoomsPerHost = 16;  ///< Made from one address by users still in them, where addresses are told apart.
    size_t MaxHistoryBytes = 4 << 20;  ///< Of each room. Six players who never stand still fill it in twenty minutes.
};

/// The relay: it finds each client a room and passes its requests there.
class RelayService final : public NetService {
public:
    RelayService(Gateway& door, const RelayLimits& relayLimits);

    /// Runs the matches' clocks and lets go of what has expired. Call it every millisecond or two.
    void Update();
    size_t RoomCount() const { return rooms.size(); }

private:
    struct Client {
        std::string UserId;
        RelayRoom* Room = nullptr;  ///< A room is never removed while someone is connected to it.
        NetTime AdmittedAt{};
    };

    void OnPeerAdmitted(PeerId peer, const std::string& userId) override;
    bool OnMessage(PeerId peer, ByteView message) override;
    void OnPeerLeft(PeerId peer, DisconnectCause cause) override;

    std::optional<ReturnCode> Enter(PeerId peer, Client& client, const EnterRoom& request);
    RelayRoom* FindRoom(const EnterRoom& request, const std::string& userId);
    RelayRoom* CreateRoom(PeerId peer, const EnterRoom& request);
    /// Closes the connections that hold a place without using it.
    void DropIdlers(NetTime now);

    Gateway& gateway;
    RelayLimits limits;
    std::unordered_map<PeerId, Client> clients;
    std::map<std::string, RelayRoom> rooms;
    NetTime nextSweep{};
};

}  // namespace romp

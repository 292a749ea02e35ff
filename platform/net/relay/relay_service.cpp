#include "platform/net/relay/relay_service.h"

#include <algorithm>

#include "platform/base/log.h"

namespace romp {
namespace {

/// Short enough to read out. A name is no secret: it gives nobody another's place.
constexpr size_t RoomNameLength = 8;
/// A client enters a room as soon as it has connected, or leaves.
constexpr NetTime RoomlessLimit = std::chrono::seconds{30};

}  // namespace

RelayService::RelayService(Gateway& door, const RelayLimits& relayLimits) : gateway{door}, limits{relayLimits} {
    gateway.Offer(ServiceKind::Relay, *this);
}

void RelayService::Update() {
    const NetTime now = gateway.Clock().Now();
    for (auto& [name, room] : rooms) room.Update();
    DropIdlers(now);
    std::erase_if(rooms, [&](const auto& entry) {
        if (entry.second.ExpiresAt() > now) return false;
        Log::Info("Room {}: closed", entry.first);
        return true;
    });
}

void RelayService::OnPeerAdmitted(PeerId peer, const std::string& userId) {
    clients[peer] = {.UserId = userId, .AdmittedAt = gateway.Clock().Now()};
}

void RelayService::DropIdlers(NetTime now) {
    if (now < nextSweep) return;
    nextSweep = now + std::chrono::seconds{1};
    std::vector<std::pair<PeerId, DisconnectCause>> idlers;
    for (const auto& [peer, client] : clients) {
        if (!client.Room && now - client.AdmittedAt > RoomlessLimit)
            idlers.emplace_back(peer, DisconnectCause::ClosedByServer);
    }
    for (const auto& [name, room] : rooms) {
        if (const auto master = room.MasterWhoDidNotStart()) {
            Log::Info("Room {}: the master did not start the match in time", name);
            idlers.emplace_back(*master, DisconnectCause::ClosedByServer);
        }
    }
    for (const auto& [peer, cause] : idlers) gateway.Disconnect(peer, cause);
}

bool RelayService::OnMessage(PeerId peer, ByteView message) {
    const auto request = gateway.Read<RelayRequest>(peer, message);
    if (!request) return false;
    Client& client = clients.at(peer);
    const auto* entry = request->As<EnterRoom>();
    // A request can follow an entry that was refused.
    if (!entry) return !client.Room || client.Room->Handle(peer, *request);

    if (client.Room ||
        std::max({entry->AppId.size(), entry->AppVersion.size(), entry->Player.NickName.size()}) > MaxNameBytes) {
        return false;
    }
    if (!gateway.ChargeForEntry(peer, 0)) return false;
    if (const auto refusal = Enter(peer, client, *entry))
        gateway.Send(peer, RelayNotice{EntryRefused{entry->Mode, *refusal}});
    return true;
}

void RelayService::OnPeerLeft(PeerId peer, DisconnectCause cause) {
    if (RelayRoom* room = clients.at(peer).Room) room->Leave(peer, cause);
    clients.erase(peer);
}

std::optional<ReturnCode> RelayService::Enter(PeerId peer, Client& client, const EnterRoom& request) {
    RelayRoom* room = FindRoom(request, client.UserId);
    if (!room) {
        if (request.Mode == EntryMode::Join || request.Mode == EntryMode::Rejoin) return ReturnCode::RoomNotFound;
        if (!RelayRoom::CanBeMadeWith(request.Options)) return ReturnCode::InvalidRoomOptions;
        room = CreateRoom(peer, request);
        if (!room) return request.Mode == EntryMode::Create ? ReturnCode::ServerFull : ReturnCode::NoRandomMatchFound;
    }
    // A restarted game comes back before the old connection has timed out; while that is quiet, the rejoin replaces it.
    const auto old = request.Mode == EntryMode::Rejoin ? room->ActivePeerOf(client.UserId) : std::nullopt;
    if (old && *old != peer && gateway.SilenceOf(*old) > QuietPeerSilence)
        gateway.Disconnect(*old, DisconnectCause::TimedOut);
    const auto refusal = room->Enter(peer, client.UserId, request);
    if (!refusal) client.Room = room;
    return refusal;
}

RelayRoom* RelayService::FindRoom(const EnterRoom& request, const std::string& userId) {
    if (request.Mode == EntryMode::Create) return nullptr;
    if (request.Mode != EntryMode::RandomOrCreate) {
        const auto named = rooms.find(request.RoomName);
        return named != rooms.end() && named->second.IsOfApplication(request) ? &named->second : nullptr;
    }
    // The fullest room is the nearest to playing.
    RelayRoom* fullest = nullptr;
    for (auto& [name, room] : rooms) {
        if (room.Suits(request, userId) && (!fullest || room.PlayerCount() > fullest->PlayerCount())) fullest = &room;
    }
    return fullest;
}

RelayRoom* RelayService::CreateRoom(PeerId peer, const EnterRoom& request) {
    const std::string& host = gateway.HostOf(peer);
    // Only rooms that their maker is still in: a user who plays one match after another leaves each behind, and
    // others may play on in it.
    const auto madeBy = [&](const std::string RelayRoom::*creator, const std::string& value) {
        return static_cast<size_t>(std::ranges::count_if(
            rooms, [&](const auto& entry) { return entry.second.*creator == value && entry.second.HasCreatorIn(); }));
    };
    if (madeBy(&RelayRoom::CreatorUserId, gateway.UserOf(peer)) >= limits.MaxRoomsPerUser ||
        (!host.empty() && madeBy(&RelayRoom::CreatorHost, host) >= limits.MaxRoomsPerHost)) {
        return nullptr;
    }
    if (rooms.size() >= limits.MaxRooms) {
        // Abandoned rooms give way, or anyone could fill the server by making rooms and leaving them.
        const auto oldest =
            std::ranges::min_element(rooms, {}, [](const auto& entry) { return entry.second.ExpiresAt(); });
        if (oldest == rooms.end() || oldest->second.PlayerCount() > 0) return nullptr;
        rooms.erase(oldest);
    }
    std::string name;
    while (name.empty() || rooms.contains(name)) name = NewGuid().substr(0, RoomNameLength);
    return &rooms.try_emplace(name, gateway, name, request, limits.MaxHistoryBytes, peer).first->second;
}

}  // namespace romp

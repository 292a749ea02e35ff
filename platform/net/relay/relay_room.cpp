/*
 * Runs one room: who holds a place, who is master, what the shared state says, and the match if
 * there is one. The members list also holds players who are away with a kept place, while the
 * state lists only connected ones; Enter and Leave move a player between the two. Handle takes the
 * requests of connected members and passes results on through Broadcast. Update has to be called
 * regularly, since places expire, a quiet master is replaced and the room closes only there.
 */
#include "platform/net/relay/relay_room.h"

#include <algorithm>

#include "platform/base/log.h"

namespace romp {
namespace {

using namespace std::chrono_literals;

constexpr NetTime LongestTtl = std::chrono::minutes{5};
/// The master's countdown: at most a minute, after which the players load the level.
constexpr NetTime CountdownTime = 60s;
/// Then, the game's time-out for starting the match, and the grace of the match for those who load slowly.
constexpr NetTime WaitingTime = CountdownTime + 10s + 5s;
constexpr size_t MaxListedProperties = 16;

// The times come from the request, so they are forced into range: -1 becomes zero, and 600000 ms
// becomes five minutes.
NetTime Ttl(int milliseconds) { return std::clamp<NetTime>(std::chrono::milliseconds{milliseconds}, {}, LongestTtl); }

}  // namespace

// To be checked before constructing a room, as the constructor does not check. An empty plug-in
// list passes too and gives a room without a match.
bool RelayRoom::CanBeMadeWith(const RoomOptions& options) {
    return IsPlayerLimit(options.MaxPlayers) && options.ListedProperties.size() <= MaxListedProperties &&
           std::ranges::all_of(options.Plugins, [](const std::string& name) { return name == MatchPluginName; });
}

RelayRoom::RelayRoom(Gateway& door, const std::string& name, const EnterRoom& request, size_t maxHistoryBytes,
                     PeerId creator)
    : CreatorUserId{door.UserOf(creator)},
      CreatorHost{door.HostOf(creator)},
      gateway{door},
      appId{request.AppId},
      appVersion{request.AppVersion},
      listedProperties{request.Options.ListedProperties},
      playerTtl{Ttl(request.Options.PlayerTtlMs)},
      emptyRoomTtl{Ttl(request.Options.EmptyRoomTtlMs)},
      state{.Name = name,
            .MaxPlayers = request.Options.MaxPlayers,
            .IsVisible = request.Options.IsVisible,
            .CustomProperties = request.Options.CustomProperties},
      createdAt{gateway.Clock().Now()},
      waitingSince{createdAt} {
    if (!request.Options.Plugins.empty()) match.emplace(gateway, name, maxHistoryBytes);
}

bool RelayRoom::IsOfApplication(const EnterRoom& request) const {
    return request.AppId == appId && request.AppVersion == appVersion;
}

bool RelayRoom::Suits(const EnterRoom& request, const std::string& userId) const {
    // Only listed properties can be matched: a filter on an unlisted key fails even when the room
    // holds that very value. An empty filter fits any room.
    const auto matches = [this](const Properties::Entry& wanted) {
        const PropertyValue* value = state.CustomProperties.Find(wanted.Key);
        return value && *value == wanted.Value && std::ranges::count(listedProperties, wanted.Key) > 0;
    };
    // A room that has counted down and not started may never start, and would strand whoever came. Its count runs
    // from its making, whoever is master now: each master that a squatter puts ahead of the others is no reason to
    // draw more players in.
    const bool starts = (match && match->HasStarted()) || gateway.Clock().Now() < createdAt + CountdownTime;
    // An empty room waiting out its time is passed over, and so is one where this user still has a
    // place, kept or in use.
    return IsOfApplication(request) && state.IsVisible && PlayerCount() > 0 && starts && !RefusalOfNewcomer() &&
           std::ranges::count(members, userId, &Member::UserId) == 0 && std::ranges::all_of(request.Filter, matches);
}

std::optional<ReturnCode> RelayRoom::RefusalOfNewcomer() const {
    if (!state.IsOpen) return ReturnCode::RoomClosed;
    // Kept places count: with a limit of 4, three connected players and one away make a full room.
    if (std::ssize(members) >= state.MaxPlayers) return ReturnCode::RoomFull;
    return std::nullopt;
}

std::optional<ReturnCode> RelayRoom::Enter(PeerId peer, const std::string& userId, const EnterRoom& request) {
    auto member = std::ranges::find(members, userId, &Member::UserId);
    if (member == members.end()) {
        if (request.Mode == EntryMode::Rejoin) return ReturnCode::RejoinerNotFound;
        if (const auto refusal = RefusalOfNewcomer()) return refusal;
        // Numbers start at 1 and are not handed out again, so a returning member can be told from
        // a newcomer and 0 can mean nobody.
        member = members.insert(members.end(), {.UserId = userId, .ActorNumber = ++lastActorNumber});
    } else if (member->Peer != 0) {
        return ReturnCode::PlayerStillActive;
    }

    RoomPlayer player{member->ActorNumber, request.Player.NickName,
                      std::exchange(member->WhileAway, {}).CustomProperties};
    // Values in the request win over the kept ones. If both together exceed the limits, Merge
    // changes nothing and the kept ones stand.
    player.CustomProperties.Merge(request.Player.CustomProperties);
    // Sent before the member's peer is set, so the one entering does not get it; they receive the
    // whole state below, themselves included.
    Broadcast(PlayerEntered{player});
    member->Peer = peer;
    member->KeptUntil = NetTime::max();
    // Has to come before AddPlayer, after which the count is no longer zero. Whoever enters an
    // empty room becomes master, even if the former master's place is still kept.
    if (PlayerCount() == 0) state.MasterActorNumber = player.ActorNumber;
    state.AddPlayer(player);
    gateway.Send(peer, RelayNotice{RoomEntered{player.ActorNumber, state}});
    Log::Info("Room {}: user {} entered as actor {}", state.Name, userId, player.ActorNumber);
    return std::nullopt;
}

void RelayRoom::Leave(PeerId peer, DisconnectCause cause) {
    // The peer must be connected in this room, as the search result is used unchecked.
    Member& member = *std::ranges::find(members, peer, &Member::Peer);
    const NetTime now = gateway.Clock().Now();
    member.Peer = 0;
    // Copied before RemovePlayer takes the entry out of the state; Enter restores the properties
    // from it.
    member.WhileAway = *state.FindPlayer(member.ActorNumber);
    // Any cause but a time-out ends the place now, and the next Update erases the member.
    member.KeptUntil = cause == DisconnectCause::TimedOut ? now + playerTtl : now;
    state.RemovePlayer(member.ActorNumber);
    if (match) match->Leave(peer);

    if (PlayerCount() == 0) {
        emptySince = now;
    } else if (state.MasterActorNumber == member.ActorNumber) {
        // The leaver is already removed, so the front is another connected player.
        state.MasterActorNumber = state.Players.front().ActorNumber;
        waitingSince = now;
    }
    Broadcast(PlayerLeft{member.ActorNumber, state.MasterActorNumber});
    Log::Info("Room {}: actor {} left: {}", state.Name, member.ActorNumber, EnumName(cause));
}

bool RelayRoom::Handle(PeerId peer, const RelayRequest& request) {
    const Member& sender = *std::ranges::find(members, peer, &Member::Peer);
    if (const auto* matchRequest = request.As<MatchRequest>()) {
        if (match) return match->Handle(peer, sender.UserId, *matchRequest);
        // Without a match, only a request to join one is answered; other match requests are
        // ignored and still count as handled.
        if (matchRequest->As<JoinMatch>())
            gateway.Send(peer, RelayNotice{MatchNotice{MatchDropped{"The room has no match plug-in"}}});
    } else if (const auto* update = request.As<SetPlayerProperties>()) {
        if (!state.FindPlayer(sender.ActorNumber)->CustomProperties.Merge(update->Changes)) return false;
        Broadcast(PlayerPropertiesChanged{sender.ActorNumber, update->Changes});
    } else if (sender.ActorNumber != state.MasterActorNumber) {
        // True here means dropped without effect, not carried out. Everything from this branch on
        // is for the master alone.
        return sender.ActorNumber == passedOverMaster && gateway.Clock().Now() < passedOverUntil;
    } else if (const auto* raise = request.As<RaiseRoomEvent>()) {
        Broadcast(raise->Event, raise->Receivers == EventReceivers::Others ? peer : 0);
    } else if (const auto* change = request.As<RoomChange>()) {
        if (change->IsOpen) return false;
        // The match was checked against the room's map when it started, and a rejoining player loads that map.
        const PropertyValue* newMap = change->CustomProperties.Find(RoomMapProperty);
        const PropertyValue* oldMap = state.CustomProperties.Find(RoomMapProperty);
        // Sending the same map again passes. Another map, or a first one where there was none,
        // discards the whole change, its other properties included.
        if (match && match->HasStarted() && newMap && !(oldMap && *newMap == *oldMap)) {
            Log::Info("Room {}: a change of map from actor {} came after the match started", state.Name,
                      sender.ActorNumber);
            return true;
        }
        Change(*change);
    }
    return true;
}

void RelayRoom::Change(RoomChange change) {
    // Someone may have come in while the request was on its way.
    if (change.MaxPlayers) change.MaxPlayers = std::clamp<int>(*change.MaxPlayers, std::ssize(members), MaxRoomPlayers);
    // Members hear the adjusted change, not the one asked for: a limit of 2 with three members,
    // absent ones included, goes out as 3.
    if (change.ApplyTo(state)) Broadcast(change);
}

void RelayRoom::Update() {
    const NetTime now = gateway.Clock().Now();
    std::erase_if(members, [&](const Member& member) {
        // Connected members have the maximum time here, so only those who are away can expire.
        if (member.KeptUntil > now) return false;
        if (match) match->ReleaseSlot(member.UserId);
        return true;
    });
    // Runs before the match is updated, so that the match is given the new master in the same
    // pass.
    HandOverFromQuietMaster();
    if (!match) return;
    const auto master = std::ranges::find(members, state.MasterActorNumber, &Member::ActorNumber);
    match->Update(master == members.end() ? 0 : master->Peer, state);
    // Closing stops newcomers only: Enter does not ask about openness for someone whose place is
    // kept.
    if (state.IsOpen && !match->CanBeReplayedFromStart()) Change({.IsOpen = false});
}

std::optional<PeerId> RelayRoom::MasterWhoDidNotStart() const {
    // With the count starting at second 0, the master is named from second 75, while random
    // matchmaking stops sending players to an unstarted room 60 seconds after its making.
    if ((match && match->HasStarted()) || gateway.Clock().Now() < waitingSince + WaitingTime) return std::nullopt;
    const auto master = std::ranges::find(members, state.MasterActorNumber, &Member::ActorNumber);
    if (master == members.end() || master->Peer == 0) return std::nullopt;
    return master->Peer;
}

void RelayRoom::HandOverFromQuietMaster() {
    const auto master = std::ranges::find(members, state.MasterActorNumber, &Member::ActorNumber);
    if (master == members.end() || master->Peer == 0 || gateway.SilenceOf(master->Peer) <= QuietPeerSilence) return;
    // The first player in the state's order who is not quiet takes over. If all are quiet, the
    // master stays and the next Update tries again.
    for (const RoomPlayer& player : state.Players) {
        const auto heir = std::ranges::find(members, player.ActorNumber, &Member::ActorNumber);
        if (heir == master || heir->Peer == 0 || gateway.SilenceOf(heir->Peer) > QuietPeerSilence) continue;
        passedOverMaster = master->ActorNumber;
        passedOverUntil = gateway.Clock().Now() + ConnectionTimeout;
        // The old master remains a player in the room, and speaking again does not by itself
        // return the role.
        state.MasterActorNumber = player.ActorNumber;
        waitingSince = gateway.Clock().Now();
        Broadcast(MasterSwitched{player.ActorNumber});
        Log::Info("Room {}: actor {} is master while actor {} is quiet", state.Name, player.ActorNumber,
                  master->ActorNumber);
        return;
    }
}

bool RelayRoom::HasCreatorIn() const { return ActivePeerOf(CreatorUserId).has_value(); }

std::optional<PeerId> RelayRoom::ActivePeerOf(const std::string& userId) const {
    const auto member = std::ranges::find(members, userId, &Member::UserId);
    if (member == members.end() || member->Peer == 0) return std::nullopt;
    return member->Peer;
}

void RelayRoom::Broadcast(const RelayNotice& notice, PeerId except) {
    for (const Member& member : members) {
        // Absent members have peer 0 and are skipped, so the default exception of 0 leaves out
        // nobody who is connected.
        if (member.Peer != 0 && member.Peer != except) gateway.Send(member.Peer, notice);
    }
}

}  // namespace romp

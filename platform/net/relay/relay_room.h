#pragma once

#include "platform/net/relay/match_plugin.h"
#include "platform/net/relay/relay_messages.h"

namespace romp {

/// A connection that has said nothing for this long is taken as gone for what cannot wait for its time-out: a master
/// holding up the room's countdown gives way, and the same user's rejoin replaces it. It may only be passing through a
/// dark spell, so it is not dropped.
inline constexpr NetTime QuietPeerSilence = std::chrono::milliseconds{1200};

/// One room on the relay, with its match. Rooms share nothing.
class RelayRoom {
public:
    static bool CanBeMadeWith(const RoomOptions& options);
    /// Made at the request of `creator`.
    RelayRoom(Gateway& door, const std::string& name, const EnterRoom& request, size_t maxHistoryBytes, PeerId creator);

    bool IsOfApplication(const EnterRoom& request) const;
    /// Whether random matchmaking may send this user here.
    bool Suits(const EnterRoom& request, const std::string& userId) const;
    /// Gives the user a place, or the one that was kept for them. Returns why not, when it does neither.
    std::optional<ReturnCode> Enter(PeerId peer, const std::string& userId, const EnterRoom& request);
    /// A player who did not choose to leave keeps the place for the room's player time-to-live.
    void Leave(PeerId peer, DisconnectCause cause);
    /// False for a request that no honest client sends.
    bool Handle(PeerId peer, const RelayRequest& request);
    void Update();

    size_t PlayerCount() const { return state.Players.size(); }
    /// The master's connection, once the master has had the waiting room's time and the match has not started. Its
    /// place goes to the next player, who gets the time anew.
    std::optional<PeerId> MasterWhoDidNotStart() const;

    const std::string CreatorUserId;
    const std::string CreatorHost;
    /// Whether the user who made the room is connected in it: only such rooms count against their maker's limits.
    bool HasCreatorIn() const;
    /// The connection on which the user is in the room, if any.
    std::optional<PeerId> ActivePeerOf(const std::string& userId) const;
    /// When the room goes unless someone comes back; never while someone is connected.
    NetTime ExpiresAt() const { return PlayerCount() == 0 ? emptySince + emptyRoomTtl : NetTime::max(); }

private:
    /// Someone who is connected, or whose place is kept.
    struct Member {
        std::string UserId;
        int ActorNumber = 0;
        PeerId Peer = 0;       ///< 0 while away.
        RoomPlayer WhileAway;  ///< What the room's state said of them.
        NetTime KeptUntil = NetTime::max();
    };

    std::optional<ReturnCode> RefusalOfNewcomer() const;
    void HandOverFromQuietMaster();
    void Change(RoomChange change);
    void Broadcast(const RelayNotice& notice, PeerId except = 0);

    Gateway& gateway;
    std::string appId;
    std::string appVersion;
    std::vector<std::string> listedProperties;
    NetTime playerTtl;
    NetTime emptyRoomTtl;
    RoomState state;
    std::vector<Member> members;
    int lastActorNumber = 0;
    NetTime emptySince{};
    NetTime createdAt{};
    NetTime waitingSince{};  ///< Since the room was made, or had a new master while its match had not started.
    /// A master who went quiet and was passed over, and until when what it sent as master is taken as stale: it goes on
    /// acting as master until it hears of the change.
    int passedOverMaster = 0;
    NetTime passedOverUntil{};
    std::optional<MatchPlugin> match;
};

}  // namespace romp

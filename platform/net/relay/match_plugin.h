#pragma once

#include <list>
#include <map>

#include "platform/net/relay/checksum_vote.h"
#include "platform/net/relay/match_participant.h"
#include "platform/net/relay/room.h"

namespace romp {

/// Runs a room's match on the relay. It keeps the clock and confirms each tick's input at its deadline, so that a slow
/// player never holds up the others. It does not simulate.
class MatchPlugin {
public:
    MatchPlugin(Gateway& door, std::string room, size_t maxHistoryBytes);

    /// False for a request that no honest client sends.
    bool Handle(PeerId peer, const std::string& userId, const MatchRequest& request);
    /// The peer's slot goes absent, and is kept for its user.
    void Leave(PeerId peer);
    /// The user is gone from the room for good, so a newcomer may have the slot.
    void ReleaseSlot(const std::string& userId);
    /// Starts the match once the master and, within reason, everyone else has asked; then confirms the ticks due. The
    /// master's terms must fit the room (its places and its map) and be those of most players who have asked.
    void Update(PeerId master, const RoomState& room);

    bool CanBeReplayedFromStart() const { return !history || history->FirstTick() == 1; }
    bool HasStarted() const { return history.has_value(); }

private:
    struct Seat {
        std::string UserId;  ///< Of whoever last had it.
        bool Reserved = false;
        /// Set when its player leaves, so that the simulation sees that even if the seat is taken again at once.
        bool OwesAbsentTick = false;
    };

    MatchParticipant* Find(PeerId peer);
    bool Join(PeerId peer, const std::string& userId, const JoinMatch& request);
    /// Why the match cannot start with the master's terms, if it cannot. Players who asked for other terms are put
    /// out, and told why.
    std::optional<std::string> RefuseTerms(const MatchParticipant& master, const RoomState& room);
    void Start(const MatchTerms& mastersTerms);
    void Admit(MatchParticipant& participant);
    std::optional<int> SeatFor(const std::string& userId) const;
    void Drop(MatchParticipant& participant, const std::string& reason);
    void ConfirmNextTick();
    void JudgeChecksums();
    NetTime MatchTime() const { return gateway.Clock().Now() - tickZeroAt; }

    Gateway& gateway;
    std::string roomName;
    size_t historyLimit;
    std::list<MatchParticipant> participants;
    std::optional<NetTime> startDeadline;

    MatchTerms terms;
    std::optional<TickHistory> history;  ///< None until the match has started.
    std::vector<Seat> seats;
    NetTime tickZeroAt{};
    int64_t fedAtTick = 0;
    std::map<int, ChecksumVote> votes;
};

}  // namespace romp

#pragma once

#include <deque>

#include "platform/net/relay/match_messages.h"
#include "platform/net/relay/tick_history.h"
#include "platform/net/transport/gateway.h"

namespace romp {

/// The relay's side of one client in a match: the input that it has sent ahead, and how far its ticks have got.
class MatchParticipant {
public:
    MatchParticipant(Gateway& door, PeerId id, std::string user, JoinMatch joinRequest)
        : Peer{id}, UserId{std::move(user)}, Request{std::move(joinRequest)}, gateway{&door} {}

    void Send(MatchNotice notice, Delivery delivery = Delivery::Reliable) const;
    /// The client is to get the ticks from this key tick on.
    void StartFeedAt(int tick) { receivedTick = sentReliablyTick = tick - 1; }
    /// Sends what the client lacks. False when the history no longer has it.
    bool Feed(const TickHistory& history);

    void Receive(const InputPacket& packet, int confirmedTick, NetTime matchTime);
    /// False when it is too long or too many are waiting.
    bool Receive(const Submission& submission);
    /// What the slot does in a tick whose deadline has come. A missing input is repeated for at most `mostRepeated`
    /// ticks in a row, to bridge lost packets; after that a player who has gone quiet stands still.
    RelayedSlot Confirm(int tick, const RawInput& previous, int mostRepeated);

    PeerId Peer;
    std::string UserId;
    JoinMatch Request;
    std::optional<int> Slot;  ///< None for a spectator, and before the match has started.
    bool ToldOfMismatch = false;

private:
    static constexpr int MaxTicksAhead = 128;

    struct EarlyInput {
        int Tick = 0;
        RawInput Input;
    };

    Gateway* gateway;
    std::array<EarlyInput, MaxTicksAhead> inputs{};
    int inputTick = 0;
    std::deque<Submission> submissions;
    std::optional<int32_t> clockOffsetMs;
    int receivedTick = 0;
    int sentReliablyTick = 0;
    int lastPacketTick = 0;
    int lastFedFrom = 0;
    int packetsSinceRepair = 0;  ///< Or since the client's acknowledgement last moved on.
    int missedInARow = 0;
};

}  // namespace romp

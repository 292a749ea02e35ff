/*
 * Keeps one match for a room in step: Handle takes in what clients send, and Update does the work
 * that depends on time. Until `history` exists, those who ask to join only wait in `participants`;
 * Start creates it, and then Admit gives a joiner a seat and a feed, or puts it out. With each new
 * tick, Update confirms input into the history, feeds that to the participants and judges old
 * checksum votes. Drop and Leave erase from the list, so a loop that may reach them steps its
 * iterator first, and a participant must not be touched after Drop.
 */
#include "platform/net/relay/match_plugin.h"

#include <algorithm>

#include "platform/base/log.h"

namespace romp {
namespace {

using namespace std::chrono_literals;

/// How long those who have loaded the level wait for those who have not.
constexpr NetTime StartGrace = 5s;
/// Time before tick 0, in which the clients find the relay's clock.
constexpr NetTime LeadIn = 500ms;
/// Covers noticing a lost connection, and the life of the client's snapshot.
constexpr int RejoinSeconds = 60;
// Checksum reports on a tick are gathered for this long, counted in confirmed ticks, before they
// are judged.
constexpr int VoteSeconds = 2;
/// A player whose input stops coming runs on for this long, and then stands still.
constexpr NetTime LongestRepetition = 300ms;

}  // namespace

MatchPlugin::MatchPlugin(Gateway& door, std::string room, size_t maxHistoryBytes)
    : gateway{door}, roomName{std::move(room)}, historyLimit{maxHistoryBytes} {}

bool MatchPlugin::Handle(PeerId peer, const std::string& userId, const MatchRequest& request) {
    if (const auto* join = request.As<JoinMatch>()) return Join(peer, userId, *join);
    if (request.As<LeaveMatch>()) Leave(peer);

    // What was on its way when the sender left or was dropped is no fault of the sender's.
    MatchParticipant* sender = history ? Find(peer) : nullptr;
    if (!sender) return true;
    const int confirmedTick = history->Last().Tick;
    if (const auto* packet = request.As<InputPacket>()) sender->Receive(*packet, confirmedTick, MatchTime());
    if (const auto* submission = request.As<Submission>()) return sender->Slot && sender->Receive(*submission);
    if (const auto* report = request.As<ChecksumReport>()) {
        // The window mirrors JudgeChecksums, so no report can reopen a vote already judged. At 60
        // ticks a second and confirmed tick 1000, ticks 881 to 1000 are open, and 880 and older
        // are due for judging. A report outside the window is ignored, not refused.
        const bool open = report->Tick <= confirmedTick && report->Tick > confirmedTick - VoteSeconds * terms.TickRate;
        if (open && sender->Slot) votes[report->Tick].Add(*sender->Slot, peer, report->Checksum);
    }
    return true;
}

void MatchPlugin::Leave(PeerId peer) {
    const MatchParticipant* leaver = Find(peer);
    // The seat keeps its UserId and reservation, so that SeatFor finds it again for the same user.
    // The flag must be set before the removal, which ends `leaver`.
    if (leaver && leaver->Slot) seats[*leaver->Slot].OwesAbsentTick = true;
    participants.remove_if([&](const MatchParticipant& participant) { return participant.Peer == peer; });
}

void MatchPlugin::ReleaseSlot(const std::string& userId) {
    for (Seat& seat : seats) {
        // UserId stays, so the user can still get the seat back by returning before a newcomer
        // takes it.
        if (seat.UserId == userId) seat.Reserved = false;
    }
}

void MatchPlugin::Update(PeerId master, const RoomState& room) {
    if (!history) {
        MatchParticipant* leader = Find(master);
        if (!leader) return;
        const NetTime now = gateway.Clock().Now();
        // The grace runs from the first Update that finds the master among the participants, so
        // time spent waiting for the master does not use it up. A refusal clears it, and the next
        // attempt gets a full wait.
        if (!startDeadline) startDeadline = now + StartGrace;
        if (participants.size() < room.Players.size() && now < *startDeadline) return;
        if (const auto refusal = RefuseTerms(*leader, room)) {
            startDeadline.reset();
            return Drop(*leader, *refusal);
        }
        Start(leader->Request.Terms);
    }

    // MatchTime is negative during the lead-in, so no tick is due yet. At 60 ticks a second, tick
    // 90 falls due 1.5 s after tick zero.
    const int64_t dueTick = MatchTime() * terms.TickRate / 1s;
    // Updates between two ticks end here, so feeding and judging run once per due tick, however
    // often Update is called. After a pause, the loop below confirms the missed ticks one by one.
    if (std::exchange(fedAtTick, dueTick) == dueTick) return;
    while (history->Last().Tick < dueTick) ConfirmNextTick();
    for (auto next = participants.begin(); next != participants.end();) {
        MatchParticipant& participant = *next++;
        if (!participant.Feed(*history)) Drop(participant, "You fell too far behind the match");
    }
    JudgeChecksums();
}

MatchParticipant* MatchPlugin::Find(PeerId peer) {
    const auto found = std::ranges::find(participants, peer, &MatchParticipant::Peer);
    return found == participants.end() ? nullptr : &*found;
}

bool MatchPlugin::Join(PeerId peer, const std::string& userId, const JoinMatch& request) {
    if (Find(peer) || !request.Terms.IsValid() || request.ClientId.size() > MaxNameBytes) return false;
    // A joiner may have to be sent the whole history, so its present size goes into the charge;
    // before the start that is 0.
    if (!gateway.ChargeForEntry(peer, history ? history->BytesFrom(history->FirstTick()) : 0)) return false;
    MatchParticipant& participant = participants.emplace_back(gateway, peer, userId, request);
    // Admit may drop the newcomer at once. Join still returns true, since the request was in order
    // and the client is told why by a MatchDropped.
    if (history) Admit(participant);
    return true;
}

std::optional<std::string> MatchPlugin::RefuseTerms(const MatchParticipant& master, const RoomState& room) {
    const MatchTerms& offered = master.Request.Terms;
    if (offered.PlayerCount > room.MaxPlayers) return "The match has more places than the room";
    // Players came for the map that the room named; the master may change it, but only in the room.
    if (offered.Map != room.CustomProperties.Get<int64_t>(RoomMapProperty).value_or(0))
        return "The match is not on the map of the room";
    // Each player's game made its clock and places from the room, so those who differ from most are wrong, or lie.
    // The master wins a tie, so that one other player cannot keep a match from starting.
    const auto askedFor = [&](const MatchTerms& terms) {
        return std::ranges::count_if(participants, [&](const MatchParticipant& each) {
            return !each.Request.Spectate && each.Request.Terms.IsLike(terms);
        });
    };
    // With two players on the offered terms and three on another set, 3 exceeds 2 and the master
    // is refused; at two against two the match goes on. No one is dropped until this check is
    // passed, so a refused master leaves the others waiting as they were.
    const auto backing = askedFor(offered);
    for (const MatchParticipant& each : participants) {
        if (askedFor(each.Request.Terms) > backing) return "The match settings differ from those of the other players";
    }
    for (auto next = participants.begin(); next != participants.end();) {
        MatchParticipant& participant = *next++;
        if (!participant.Request.Terms.IsLike(offered))
            Drop(participant, "The match starts with other settings than yours");
    }
    return std::nullopt;
}

void MatchPlugin::Start(const MatchTerms& mastersTerms) {
    // Admit reads the terms, the history and the seats, so all three must be ready before the loop
    // below.
    terms = mastersTerms;
    history.emplace(historyLimit, RejoinSeconds * terms.TickRate);
    seats.resize(terms.PlayerCount);
    tickZeroAt = gateway.Clock().Now() + LeadIn;
    Log::Info("Room {}: the match starts with {} of {}", roomName, participants.size(), terms.PlayerCount);
    for (auto next = participants.begin(); next != participants.end();) Admit(*next++);
}

void MatchPlugin::Admit(MatchParticipant& participant) {
    const int confirmedTick = history->Last().Tick;
    const int snapshotTick = participant.Request.SnapshotTick;
    // A snapshot tick that the match has not reached counts as none: with 500 confirmed, a
    // SnapshotTick of 300 is kept and 600 becomes 0.
    const int startTick = snapshotTick > 0 && snapshotTick <= confirmedTick ? snapshotTick : 0;
    // The feed has to begin on a key tick, which may lie at or before StartTick, so the client can
    // get ticks that it already has.
    const int firstTick = RelayedTick::KeyTickAtOrBefore(startTick + 1);
    if (firstTick < history->FirstTick()) return Drop(participant, "The match has run too long to be joined");

    if (!participant.Request.Terms.IsLike(terms)) return Drop(participant, "The match was started with other settings");
    if (!participant.Request.Spectate) {
        participant.Slot = SeatFor(participant.UserId);
        if (!participant.Slot) return Drop(participant, "The match has no free place");
        seats[*participant.Slot].UserId = participant.UserId;
        seats[*participant.Slot].Reserved = true;
    }
    participant.StartFeedAt(firstTick);
    participant.Send(MatchJoined{terms, startTick, confirmedTick, participant.Slot});
}

std::optional<int> MatchPlugin::SeatFor(const std::string& userId) const {
    // A returning user gets the old seat back. Otherwise a seat that no one has had is preferred
    // to a released one, whose user may still return to it.
    auto seat = std::ranges::find(seats, userId, &Seat::UserId);
    if (seat == seats.end()) seat = std::ranges::find(seats, "", &Seat::UserId);
    if (seat == seats.end()) seat = std::ranges::find(seats, false, &Seat::Reserved);
    if (seat == seats.end()) return std::nullopt;
    return static_cast<int>(seat - seats.begin());
}

void MatchPlugin::Drop(MatchParticipant& participant, const std::string& reason) {
    Log::Info("Room {}: client '{}' is out of the match: {}", roomName, participant.Request.ClientId, reason);
    // The notice must go out before Leave, which destroys the participant.
    participant.Send(MatchDropped{reason});
    Leave(participant.Peer);
}

void MatchPlugin::ConfirmNextTick() {
    const RelayedTick& previous = history->Last();
    RelayedTick tick{.Tick = previous.Tick + 1, .PlayerCount = terms.PlayerCount};
    for (MatchParticipant& participant : participants) {
        // A seat that owes an absent tick is skipped for this one tick, even if someone has taken
        // it again; that player's input counts from the next tick.
        if (!participant.Slot || seats[*participant.Slot].OwesAbsentTick) continue;
        tick.Slots[*participant.Slot] = participant.Confirm(tick.Tick, previous.Slots[*participant.Slot].Input,
                                                            LongestRepetition * terms.TickRate / 1s);
    }
    for (Seat& seat : seats) seat.OwesAbsentTick = false;
    history->Append(tick);
}

void MatchPlugin::JudgeChecksums() {
    while (!votes.empty() && votes.begin()->first <= history->Last().Tick - VoteSeconds * terms.TickRate) {
        // Votes are ordered by tick, so the oldest come first. Extracting removes the entry, which
        // lets the loop end.
        const auto vote = votes.extract(votes.begin());
        for (const auto& [peer, mismatch] : vote.mapped().Dissenters(vote.key())) {
            MatchParticipant* dissenter = Find(peer);
            // A dissenter may have left since it voted. One that is still here is told only of its
            // first mismatch, however many later ticks differ.
            if (!dissenter || std::exchange(dissenter->ToldOfMismatch, true)) continue;
            Log::Warning("Room {}: the checksum of client '{}' differs at tick {}", roomName,
                         dissenter->Request.ClientId, mismatch.Tick);
            dissenter->Send(mismatch);
        }
    }
}

}  // namespace romp

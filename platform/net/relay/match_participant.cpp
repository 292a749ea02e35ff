#include "platform/net/relay/match_participant.h"

#include <algorithm>
#include <utility>

#include "platform/net/relay/relay_messages.h"

namespace romp {
namespace {

/// Leaves room in a datagram for the packet's other fields.
constexpr size_t MaxUnreliableRecordBytes = MaxMessageBytes(Delivery::Unreliable) - 32;
constexpr size_t BacklogChunkBytes = 32 << 10;
/// Holds back the rest of a backlog from a client that is paused or slow.
constexpr size_t MaxBacklogInFlightBytes = 512 << 10;
constexpr size_t MaxWaitingSubmissions = 256;
/// A tick that the client still lacks this long after it was confirmed goes reliably, with all after it: the client has
/// just joined, or has long been out of reach.
constexpr NetTime LeftBehind = std::chrono::seconds{1};
/// A packet goes out every this many ticks, with the ticks of the last few packets, so that each tick goes out in
/// several packets and losing a couple in a row costs nothing. Sending every tick that the client has not acknowledged
/// would make the packets grow with the round trip; sending one every tick would spend as much again on headers.
constexpr int TicksPerPacket = 2;
constexpr int PacketsPerTick = 3;
constexpr int StreamedTicks = TicksPerPacket * PacketsPerTick;
/// The client's acknowledgements are a round trip old, but they move on with every packet that it gets unless it lacks
/// a tick. When they have stood still for this many packets, the ticks that it lacks are sent again; and not again
/// before the answer to that can have come back.
constexpr int RepairAfter = 4;
constexpr int RepairAgainAfter = 12;

}  // namespace

void MatchParticipant::Send(MatchNotice notice, Delivery delivery) const {
    gateway->Send(Peer, RelayNotice{std::move(notice)}, delivery);
}

bool MatchParticipant::Feed(const TickHistory& history) {
    int next = std::max(receivedTick, sentReliablyTick) + 1;
    if (next < history.FirstTick()) return false;

    // The client's acknowledgements lag by a round trip, and on a poor link by more; the stream and its repairs cover
    // that. Only ticks that have been left behind go reliably, and ticks too large for the stream.
    const int last = history.Last().Tick;
    const int leftBehindTick = last - static_cast<int>(LeftBehind * Request.Terms.TickRate / std::chrono::seconds{1});
    const auto streamCarries = [&](int from) {
        return history.BytesFrom(std::max(from, last - StreamedTicks + 1)) <= MaxUnreliableRecordBytes;
    };
    const size_t unacknowledgedBytes = history.BytesFrom(std::max(receivedTick + 1, history.FirstTick()));
    while ((next <= leftBehindTick || !streamCarries(next)) && history.BytesFrom(next) > MaxUnreliableRecordBytes &&
           unacknowledgedBytes - history.BytesFrom(next) < MaxBacklogInFlightBytes) {
        TickPacket backlog{.FirstTick = next};
        next += history.Copy(next, BacklogChunkBytes, backlog.Records);
        sentReliablyTick = next - 1;
        Send(std::move(backlog));
    }

    if (last - lastPacketTick < TicksPerPacket) return true;
    lastPacketTick = last;
    TickPacket packet{.FirstTick = std::max(next, last - StreamedTicks + 1),
                      .InputTick = inputTick,
                      .ClockOffsetMs = std::exchange(clockOffsetMs, std::nullopt)};
    if (std::exchange(lastFedFrom, next) != next) packetsSinceRepair = 0;
    if (++packetsSinceRepair > RepairAfter && packet.FirstTick > next) {
        packetsSinceRepair = RepairAfter - RepairAgainAfter;
        if (history.BytesFrom(next) <= MaxUnreliableRecordBytes) {
            packet.FirstTick = next;
        } else {
            // The client holds most of the ticks after those that it lacks, which go in a packet of their own.
            TickPacket repair{.FirstTick = next};
            history.Copy(next, MaxUnreliableRecordBytes, repair.Records);
            if (repair.Records.size() <= MaxUnreliableRecordBytes) Send(std::move(repair), Delivery::Unreliable);
        }
    }
    if (history.BytesFrom(packet.FirstTick) <= MaxUnreliableRecordBytes)
        history.Copy(packet.FirstTick, MaxUnreliableRecordBytes, packet.Records);
    Send(std::move(packet), Delivery::Unreliable);
    return true;
}

void MatchParticipant::Receive(const InputPacket& packet, int confirmedTick, NetTime matchTime) {
    receivedTick = std::max(receivedTick, std::min(packet.ReceivedTick, confirmedTick));
    clockOffsetMs = static_cast<int32_t>(matchTime / std::chrono::milliseconds{1} - packet.SentAtMs);
    int64_t tick = packet.FirstTick;
    for (const RawInput& input : packet.Inputs) {
        if (tick > confirmedTick && tick <= confirmedTick + MaxTicksAhead) {
            inputs[tick % MaxTicksAhead] = {static_cast<int>(tick), input};
            inputTick = std::max(inputTick, static_cast<int>(tick));
        }
        ++tick;
    }
}

bool MatchParticipant::Receive(const Submission& submission) {
    if (submission.Content.size() > Submission::MaxBytes || submissions.size() == MaxWaitingSubmissions) return false;
    submissions.push_back(submission);
    return true;
}

RelayedSlot MatchParticipant::Confirm(int tick, const RawInput& previous, int mostRepeated) {
    const EarlyInput& sent = inputs[tick % MaxTicksAhead];
    const bool inTime = sent.Tick == tick;
    missedInARow = inTime ? 0 : missedInARow + 1;
    const RawInput stand = missedInARow <= mostRepeated ? previous.Repeated() : RawInput{};
    RelayedSlot slot{.Present = true, .Replaced = !inTime, .Input = inTime ? sent.Input : stand};
    if (!submissions.empty()) {
        slot.Submitted = std::move(submissions.front());
        submissions.pop_front();
    }
    return slot;
}

}  // namespace romp

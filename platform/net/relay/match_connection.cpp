/*
 * Runs the client's side of one match over the link of a MatchmakingClient. MatchJoined comes
 * first and sets up the pacer and the tick numbering. After it, tick packets are sorted into an
 * unbroken queue of records, which TakeTick applies one by one. Inputs wait in unacknowledged
 * until the server confirms them, and Flush repeats them all in each packet. Damaged data ends the
 * connection through Drop.
 */
#include "platform/net/relay/match_connection.h"

namespace romp {
namespace {

using namespace std::chrono_literals;

// Without new input, a packet still goes out this often, to tell the server ReceivedTick.
constexpr NetTime AcknowledgeInterval = 30ms;
/// A slow frame makes several ticks fall due at once. Each has a packet of its own, and each packet holds all the input
/// that is not yet acknowledged, so a lost packet or two cost nothing.
constexpr int MostPacketsPerFlush = 4;
/// Ticks that arrive after a lost one wait for it, up to this far ahead.
constexpr int MostTicksAhead = 256;
/// Far more than a relay's history, so only a hostile server gets there.
constexpr size_t MaxWaitingBytes = 64 << 20;
// Leaves ample room below the int limit for sums such as receivedTick + MostTicksAhead.
constexpr int LastPossibleTick = 1 << 30;
constexpr const char* DamagedData = "The server sent damaged match data";

}  // namespace

MatchConnection::MatchConnection(std::shared_ptr<MatchmakingClient> relayClient, const JoinMatch& request)
    : client{std::move(relayClient)}, createdAt{client->clock.Now()}, snapshotTick{request.SnapshotTick} {
    // Must come before the JoinMatch below, since Send refuses while there is no subscription.
    notices = client->onMatchNotice.Subscribe(
        [this](const MatchNotice& notice) { std::visit([this](const auto& body) { Handle(body); }, notice); });
    JoinMatch bounded = request;
    bounded.ClientId = request.ClientId.substr(0, MaxNameBytes);
    Send(std::move(bounded));
}

const RelayedTick* MatchConnection::TakeTick() {
    while (!records.empty()) {
        const bool sound = taken.Advance(records.front());
        recordBytes -= sizeof(Bytes) + records.front().size();
        records.pop_front();
        if (!sound) {
            Drop(DamagedData);
            records.clear();
        } else if (taken.Tick > joined->StartTick) {
            // Ticks up to StartTick only bring the state up to date and are not handed out. The
            // next call changes the same object, so finish with it first.
            return &taken;
        }
    }
    return nullptr;
}

// Needs a MatchJoined to have arrived, since that creates the pacer.
std::optional<double> MatchConnection::AdvanceClock() { return pacer->Advance(Age()); }

void MatchConnection::AddInput(int tick, const RawInput& input) {
    // A packet names only its first tick, so the inputs must be consecutive. A gap discards the
    // older ones.
    if (tick != lastInputTick + 1) unacknowledged.clear();
    if (unacknowledged.size() == InputPacket::MaxInputs) unacknowledged.pop_front();
    unacknowledged.push_back(input);
    lastInputTick = tick;
    ++newInputs;
}

bool MatchConnection::Submit(Submission submission) {
    return submission.Content.size() <= Submission::MaxBytes && Send(std::move(submission));
}

void MatchConnection::ReportChecksum(int tick, uint64_t checksum) { Send(ChecksumReport{tick, checksum}); }

void MatchConnection::Flush() {
    const NetTime now = Age();
    // Six new inputs give four packets with the same content; no new input gives zero, and then
    // only the interval below can cause a packet.
    const int packets = std::min(std::exchange(newInputs, 0), MostPacketsPerFlush);
    if (packets > 0 || now - sentAt >= AcknowledgeInterval) {
        sentAt = now;
        // FirstTick is counted back from the newest input: with lastInputTick 20 and three inputs
        // waiting it is 18, and with none it is 21.
        const InputPacket packet{.ReceivedTick = receivedTick,
                                 .SentAtMs = static_cast<uint32_t>(now / 1ms),
                                 .FirstTick = lastInputTick + 1 - static_cast<int>(unacknowledged.size()),
                                 .Inputs = {unacknowledged.begin(), unacknowledged.end()}};
        for (int sent = 0; sent < std::max(packets, 1); ++sent) Send(packet, Delivery::Unreliable);
    }
    client->link.Flush();
}

void MatchConnection::Leave() {
    Send(LeaveMatch{});
    // Ending the subscription also marks the connection as over, as Send checks it. LeaveMatch
    // therefore goes first, and a second Leave sends nothing.
    notices.Reset();
}

bool MatchConnection::Send(MatchRequest request, Delivery delivery) {
    return notices && client->InRoom() && client->link.Send(RelayRequest{std::move(request)}, delivery);
}

void MatchConnection::Handle(const MatchJoined& notice) {
    // A second MatchJoined counts as damage, and so does a start at any tick but 0 or the snapshot
    // that this client named. An absent slot is checked as 0.
    const bool sound = !joined && notice.Terms.IsValid() &&
                       (notice.StartTick == 0 || notice.StartTick == snapshotTick) && notice.StartTick >= 0 &&
                       notice.StartTick < LastPossibleTick && notice.Slot.value_or(0) >= 0 &&
                       notice.Slot.value_or(0) < notice.Terms.PlayerCount;
    if (!sound) return Drop(DamagedData);
    joined = notice;
    pacer.emplace(notice.Terms.TickRate);
    // Records are wanted from a key tick on. With StartTick 100 and, say, a key tick at 96, this
    // is 95: ticks 96 to 100 rebuild the state, and 101 is the first that TakeTick returns.
    receivedTick = RelayedTick::KeyTickAtOrBefore(notice.StartTick + 1) - 1;
    taken = {.Tick = receivedTick, .PlayerCount = notice.Terms.PlayerCount};
}

void MatchConnection::Handle(const TickPacket& packet) {
    if (!joined) return;
    if (packet.ClockOffsetMs) pacer->AddSample(*packet.ClockOffsetMs * 1ms);
    // The waiting inputs end at lastInputTick, so the difference is how many to keep: 20 and an
    // InputTick of 17 leave 18 to 20. In 64 bits no received value can overflow it, and a negative
    // result empties the queue.
    const int64_t stillWanted = int64_t{lastInputTick} - packet.InputTick;
    while (!unacknowledged.empty() && std::ssize(unacknowledged) > stillWanted) unacknowledged.pop_front();

    ByteView rest = packet.Records;
    // The counter has 64 bits, so it can pass the int range before the check below rejects it.
    for (int64_t tick = packet.FirstTick; !rest.empty(); ++tick) {
        const auto record = PopRecord(rest);
        if (!record || recordBytes > MaxWaitingBytes || tick >= LastPossibleTick) return Drop(DamagedData);
        // With receivedTick at 10, tick 11 joins the queue, 13 is parked in ahead, and 10 is
        // skipped as a repeat.
        if (tick == receivedTick + 1) {
            records.emplace_back(record->begin(), record->end());
            recordBytes += sizeof(Bytes) + record->size();
            receivedTick = static_cast<int>(tick);
        } else if (tick > receivedTick && tick <= receivedTick + MostTicksAhead &&
                   ahead.try_emplace(static_cast<int>(tick), record->begin(), record->end()).second) {
            // A tick that is already parked fails try_emplace, so its bytes are counted once.
            recordBytes += sizeof(Bytes) + record->size();
        }
    }
    // The map is sorted by tick, so one pass moves everything that now follows on and stops at the
    // first gap.
    for (auto next = ahead.begin(); next != ahead.end() && next->first <= receivedTick + 1; next = ahead.erase(next)) {
        if (next->first == receivedTick + 1) {
            records.push_back(std::move(next->second));
            receivedTick = next->first;
        } else {
            // This tick has since arrived in another packet, so the parked copy goes. Moved
            // records stay counted until TakeTick removes them.
            recordBytes -= sizeof(Bytes) + next->second.size();
        }
    }
}

void MatchConnection::Drop(std::string reason) {
    dropReason = std::move(reason);
    Leave();
}

}  // namespace romp

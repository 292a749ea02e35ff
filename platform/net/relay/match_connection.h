#pragma once

#include <deque>
#include <map>

#include "platform/net/relay/matchmaking_client.h"
#include "platform/net/relay/tick_pacer.h"

namespace romp {

/// A client's part in its room's match: input goes up, and confirmed ticks come down in order. It does not simulate.
/// Messages arrive while the MatchmakingClient is serviced, and wait here to be taken.
class MatchConnection {
public:
    /// Asks to join; destroying the connection leaves the match but not the room.
    MatchConnection(std::shared_ptr<MatchmakingClient> relayClient, const JoinMatch& request);
    ~MatchConnection() { Leave(); }
    MatchConnection(const MatchConnection&) = delete;
    MatchConnection& operator=(const MatchConnection&) = delete;

    /// None until the relay has answered. Of what follows, only the takers and Age may be used before that.
    const std::optional<MatchJoined>& Joined() const { return joined; }
    NetTime Age() const { return client->clock.Now() - createdAt; }

    /// The next confirmed tick after StartTick, valid until the next call; null when it has not arrived.
    const RelayedTick* TakeTick();
    std::optional<ChecksumMismatch> TakeMismatch() { return std::exchange(mismatch, std::nullopt); }
    /// Why the client is out of the match, once.
    std::optional<std::string> TakeDropReason() { return std::exchange(dropReason, std::nullopt); }
    /// The latest confirmed tick that has arrived, taken or not.
    int ReceivedTick() const { return receivedTick; }

    /// The tick to have input ready for; see TickPacer. Call it once a frame.
    std::optional<double> AdvanceClock();
    /// Ticks come in rising order. After a gap, earlier input is no longer sent.
    void AddInput(int tick, const RawInput& input);
    /// False when it is too long, or the connection is gone.
    bool Submit(Submission submission);
    void ReportChecksum(int tick, uint64_t checksum);
    /// Sends a packet for each tick of new input, and otherwise an acknowledgement now and then. Call it once a frame.
    void Flush();
    /// Nothing is sent or received afterwards.
    void Leave();

private:
    bool Send(MatchRequest request, Delivery delivery = Delivery::Reliable);
    void Handle(const TickPacket& packet);
    void Handle(const MatchJoined& notice);
    void Handle(const ChecksumMismatch& notice) { mismatch = notice; }
    void Handle(const MatchDropped& notice) { Drop(notice.Reason); }
    void Drop(std::string reason);

    std::shared_ptr<MatchmakingClient> client;
    NetTime createdAt;
    int snapshotTick;
    Subscription notices;  ///< Ends when the client is out of the match.
    std::optional<MatchJoined> joined;
    std::optional<TickPacer> pacer;
    std::optional<ChecksumMismatch> mismatch;
    std::optional<std::string> dropReason;

    std::deque<Bytes> records;
    std::map<int, Bytes> ahead;  ///< Beyond a tick that has not arrived.
    size_t recordBytes = 0;      ///< Of both.
    int receivedTick = 0;
    RelayedTick taken;

    std::deque<RawInput> unacknowledged;
    int lastInputTick = 0;
    int newInputs = 0;  ///< Since the last Flush.
    NetTime sentAt{};
};

}  // namespace romp

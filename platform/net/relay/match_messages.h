#pragma once

#include "platform/net/relay/relayed_tick.h"

namespace romp {

/// The room property, a number, that says what the room plays. A match there starts only on terms of that `Map`.
inline constexpr const char* RoomMapProperty = "MAP-GUID";

/// What every peer of a match must agree on. The relay takes the master's and hands it to all.
struct MatchTerms {
    int32_t TickRate = 0;
    int32_t PlayerCount = 0;
    int64_t Map = 0;  ///< The room's RoomMapProperty, 0 when it has none. The game holds its Config to it.
    Bytes Config;     ///< The game's own; the relay does not read it.

    bool IsValid() const {
        return TickRate >= 1 && TickRate <= 120 && IsPlayerLimit(PlayerCount) && Config.size() <= Submission::MaxBytes;
    }

    bool operator==(const MatchTerms&) const = default;
    /// In all that the players of a room share. Each game picks a seed of its own for its configuration, and the
    /// master's is taken.
    bool IsLike(const MatchTerms& other) const {
        return TickRate == other.TickRate && PlayerCount == other.PlayerCount && Map == other.Map;
    }

    ROMP_FIELDS(TickRate, PlayerCount, Map, Config)
};

struct JoinMatch {
    std::string ClientId;  ///< Names the client in the server's log. A slot goes by the proven user id.
    MatchTerms Terms;
    int32_t SnapshotTick = 0;  ///< The client holds the verified frame of this tick, and wants the ticks after it.
    bool Spectate = false;

    ROMP_FIELDS(ClientId, Terms, SnapshotTick, Spectate)
};

/// Sent unreliably, once for each tick that falls due, and otherwise now and then as an acknowledgement. Like every
/// request it names no slot: it counts for its sender's own.
struct InputPacket {
    static constexpr size_t MaxInputs = 30;

    int32_t ReceivedTick = 0;  ///< The client has every confirmed tick up to this one.
    uint32_t SentAtMs = 0;     ///< By the client's clock.
    int32_t FirstTick = 0;
    std::vector<RawInput> Inputs;  ///< All that the relay has not acknowledged, for consecutive ticks.

    void Serialize(BitStream& stream) {
        stream.SerializeFields(*this);
        auto count = static_cast<uint8_t>(Inputs.size());
        stream.Serialize(count);
        if (count > MaxInputs) return stream.Fail();
        Inputs.resize(count);
        for (size_t index = 0; index < count; ++index) {
            Inputs[index].SerializeDelta(stream, index == 0 ? RawInput{} : Inputs[index - 1]);
        }
    }

    ROMP_FIELDS(ReceivedTick, SentAtMs, FirstTick)
};

struct ChecksumReport {
    int32_t Tick = 0;
    uint64_t Checksum = 0;

    ROMP_FIELDS(Tick, Checksum)
};

struct LeaveMatch {
    ROMP_FIELDS()
};

using MatchRequest = OneOf<InputPacket, JoinMatch, Submission, ChecksumReport, LeaveMatch>;

struct MatchJoined {
    MatchTerms Terms;
    int32_t StartTick = 0;        ///< The client's SnapshotTick when the relay can carry on from it, and otherwise 0.
    int32_t ConfirmedTick = 0;    ///< How far the match had come.
    std::optional<int32_t> Slot;  ///< None for a spectator.

    ROMP_FIELDS(Terms, StartTick, ConfirmedTick, Slot)
};

/// Sent unreliably every other tick, with the last few ticks, and now and then with those that the client still lacks
/// from further back. A backlog comes reliably.
struct TickPacket {
    int32_t FirstTick = 0;
    Bytes Records;
    int32_t InputTick = 0;  ///< The latest tick for which the client's input has arrived.
    /// Match time when the client's last packet arrived, less its SentAtMs: the clocks' difference plus the way up.
    std::optional<int32_t> ClockOffsetMs;

    ROMP_FIELDS(FirstTick, Records, InputTick, ClockOffsetMs)
};

/// The client's checksum was not that of most peers.
struct ChecksumMismatch {
    int32_t Tick = 0;
    uint64_t Own = 0;
    uint64_t Others = 0;

    ROMP_FIELDS(Tick, Own, Others)
};

/// The plug-in has put the client out of the match. It is still in the room.
struct MatchDropped {
    std::string Reason;

    ROMP_FIELDS(Reason)
};

using MatchNotice = OneOf<TickPacket, MatchJoined, ChecksumMismatch, MatchDropped>;

}  // namespace romp

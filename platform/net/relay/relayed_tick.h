#pragma once

#include <array>
#include <optional>

#include "platform/net/relay/room.h"

namespace romp {

/// One player's input for one tick. The relay does not know what the bytes mean.
struct RawInput {
    static constexpr size_t MaxBytes = 32;

    /// Throws std::length_error for more than MaxBytes.
    static RawInput Of(ByteView bytes, bool repeatable);

    ByteView View() const { return {Data.data(), Size}; }
    /// What stands in for the next tick's input when that is missing.
    RawInput Repeated() const { return Repeatable ? *this : RawInput{}; }
    /// Writes what differs from `previous`, or reads it.
    void SerializeDelta(BitStream& stream, RawInput previous);
    bool operator==(const RawInput&) const = default;

    std::array<uint8_t, MaxBytes> Data{};  ///< Zero beyond Size.
    uint8_t Size = 0;
    bool Repeatable = false;
};

/// A command or a player's data. A slot's submissions keep their order, and each takes a tick of its own.
struct Submission {
    static constexpr size_t MaxBytes = 9 << 10;

    bool IsPlayerData = false;
    Bytes Content;

    bool operator==(const Submission&) const = default;

    ROMP_FIELDS(Content, IsPlayerData)
};

/// What one slot does in one tick.
struct RelayedSlot {
    bool Present = false;
    bool Replaced = false;  ///< The player's input missed the deadline.
    RawInput Input;
    std::optional<Submission> Submitted;

    bool operator==(const RelayedSlot&) const = default;
};

/// What the relay has confirmed for one tick. It travels as a record of its differences from the tick before.
struct RelayedTick {
    /// Every this many ticks, starting with tick 1, a record needs no tick before it.
    static constexpr int KeyInterval = 64;
    static constexpr int KeyTickAtOrBefore(int tick) { return tick - (tick - 1) % KeyInterval; }

    /// Appends the record, led by its length.
    void AppendRecord(Bytes& records, const RelayedTick& previous) const;
    /// Becomes the next tick, from a record without its length. False for a damaged record.
    bool Advance(ByteView record);

    int Tick = 0;
    int PlayerCount = 0;
    std::array<RelayedSlot, MaxRoomPlayers> Slots{};
};

/// Takes the first record off a run of them; none when there is no whole one.
std::optional<ByteView> PopRecord(ByteView& records);

}  // namespace romp

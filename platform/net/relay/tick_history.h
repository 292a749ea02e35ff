#pragma once

#include <deque>

#include "platform/net/relay/relayed_tick.h"

namespace romp {

/// The records of a match's confirmed ticks, encoded once for all who need them. Once past its byte limit it forgets
/// the start of the match, and keeps only the last `recentTicks`.
class TickHistory {
public:
    TickHistory(size_t byteLimit, int recentTicks) : maxBytes{byteLimit}, keptTicks{recentTicks} {}

    /// Ticks come in order, from 1.
    void Append(const RelayedTick& tick);

    /// Always a key tick.
    int FirstTick() const { return firstTick; }
    const RelayedTick& Last() const { return last; }
    /// The size of the records from a held tick to the last; 0 from the tick after the last.
    size_t BytesFrom(int tick) const { return totalBytes - OffsetOf(tick); }
    /// Appends records from a held tick on: at least one, and then as many as fit. Returns how many.
    int Copy(int fromTick, size_t maxCopiedBytes, Bytes& records) const;

private:
    /// A key tick and the ticks that build on it.
    struct Block {
        size_t Offset = 0;  ///< In all the bytes ever appended.
        Bytes Records;
        std::vector<uint32_t> Starts;
    };

    const Block& BlockOf(int tick) const { return blocks[(tick - firstTick) / RelayedTick::KeyInterval]; }
    size_t OffsetOf(int tick) const;

    size_t maxBytes;
    int keptTicks;
    std::deque<Block> blocks;
    size_t totalBytes = 0;
    int firstTick = 1;
    RelayedTick last;
};

}  // namespace romp

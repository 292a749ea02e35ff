/*
 * Stores encoded ticks in blocks of 64, each opened by a key tick, so the oldest block can go
 * while later records stay readable. Offsets count all bytes ever appended, so they hold when
 * blocks are dropped, and Copy finds the bounds of records from them.
 */
#include "platform/net/relay/tick_history.h"

namespace romp {

void TickHistory::Append(const RelayedTick& tick) {
    if (tick.Tick == RelayedTick::KeyTickAtOrBefore(tick.Tick)) {
        if (!blocks.empty()) blocks.back().Records.shrink_to_fit();
        blocks.push_back({.Offset = totalBytes});
    }
    Block& block = blocks.back();
    block.Starts.push_back(static_cast<uint32_t>(block.Records.size()));
    tick.AppendRecord(block.Records, last);
    totalBytes = block.Offset + block.Records.size();
    last = tick;

    while (blocks.size() > 1) {
        // firstTick passes 1 only once the byte limit has been exceeded; from then on age counts
        // too. With keptTicks 100 and firstTick 65, the block goes at tick 229 at the latest, as
        // 229 - 129 = 100.
        const bool unneeded = firstTick > 1 && last.Tick - (firstTick + RelayedTick::KeyInterval) >= keptTicks;
        if (!unneeded && BytesFrom(firstTick) <= maxBytes) break;
        blocks.pop_front();
        firstTick += RelayedTick::KeyInterval;
    }
}

int TickHistory::Copy(int fromTick, size_t maxCopiedBytes, Bytes& records) const {
    int tick = fromTick;
    for (; tick <= last.Tick; ++tick) {
        const size_t start = OffsetOf(tick);
        // For the last tick this is totalBytes, the end of its record.
        const size_t end = OffsetOf(tick + 1);
        if (tick > fromTick && end - OffsetOf(fromTick) > maxCopiedBytes) break;
        const Block& block = BlockOf(tick);
        const ByteView record = ByteView{block.Records}.subspan(start - block.Offset, end - start);
        records.insert(records.end(), record.begin(), record.end());
    }
    return tick - fromTick;
}

size_t TickHistory::OffsetOf(int tick) const {
    if (tick > last.Tick) return totalBytes;
    const Block& block = BlockOf(tick);
    return block.Offset + block.Starts[(tick - firstTick) % RelayedTick::KeyInterval];
}

}  // namespace romp

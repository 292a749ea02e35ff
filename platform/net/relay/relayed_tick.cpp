#include "platform/net/relay/relayed_tick.h"

#include <algorithm>
#include <bit>
#include <span>
#include <stdexcept>

namespace romp {
namespace {

constexpr int InputSizeBits = 6;
/// A length takes seven bits to the byte; this bit says that another byte follows.
constexpr uint8_t MoreLength = 0x80;
constexpr int MaxLengthBits = 21;

void SerializeBits(BitStream& stream, uint64_t& value, int count) {
    if (stream.IsWriting()) return stream.WriteBits(value, count);
    value = stream.ReadBits(count);
}

/// An input's difference from the one before is a few runs of changed bits: a stick's coordinates change in their low
/// bits, which lie together. Zeros inside a run cost a bit each, and this many cost about as much as a new run.
constexpr int RunGapBits = 8;
constexpr int MaxInputBits = RawInput::MaxBytes * 8;
constexpr int MaxCountWidth = std::bit_width(unsigned{MaxInputBits + 1});

/// An input's bits, the first in the lowest bit of the first word.
using InputBits = std::array<uint64_t, RawInput::MaxBytes / 8>;

/// The first set bit in [from, to), or `to`.
int NextSetBit(const InputBits& bits, int from, int to) {
    for (int at = from; at < to;) {
        const uint64_t word = bits[at / 64] >> at % 64;
        if (word) return std::min(to, at + std::countr_zero(word));
        at += 64 - at % 64;
    }
    return to;
}

/// Up to 64 bits from `at` on.
uint64_t BitsAt(const InputBits& bits, int at, int count) {
    uint64_t value = bits[at / 64] >> at % 64;
    if (at % 64 + count > 64) value |= bits[at / 64 + 1] << (64 - at % 64);
    return count == 64 ? value : value & ((uint64_t{1} << count) - 1);
}

void FlipBits(InputBits& bits, int at, uint64_t value, int count) {
    bits[at / 64] ^= value << at % 64;
    if (at % 64 + count > 64) bits[at / 64 + 1] ^= value >> (64 - at % 64);
}

/// A number from 1 up, small ones short: as many zeros as it has bits after its leading 1, that 1, and those bits.
void SerializeCount(BitStream& stream, int& value) {
    int width = 0;
    if (stream.IsWriting()) {
        while (value >> (width + 1)) ++width;
        stream.WriteBits(uint64_t{1} << width, width + 1);
        stream.WriteBits(static_cast<uint64_t>(value), width);
        return;
    }
    while (!stream.ReadBits(1)) {
        if (++width > MaxCountWidth || !stream.Ok()) return stream.Fail();
    }
    value = static_cast<int>(uint64_t{1} << width | stream.ReadBits(width));
}

/// The bits of `changed` that are set, up to `bitCount`, as runs: each is its distance from the last, its length and
/// the bits between its first and last, which are set.
void SerializeChangedBits(BitStream& stream, InputBits& changed, int bitCount) {
    for (int at = 0;;) {
        int start = stream.IsWriting() ? NextSetBit(changed, at, bitCount) : at;
        bool another = start < bitCount;
        stream.Serialize(another);
        if (!another) return;

        int end = start + 1;
        while (stream.IsWriting()) {
            const int set = NextSetBit(changed, end, std::min(bitCount, end + RunGapBits));
            if (set == std::min(bitCount, end + RunGapBits)) break;
            end = set + 1;
        }
        int skip = start - at + 1;
        int length = end - start;
        SerializeCount(stream, skip);
        SerializeCount(stream, length);
        start = at + skip - 1;
        end = start + length;
        if (!stream.Ok() || end > bitCount) return stream.Fail();

        for (int bit = start + 1; bit < end - 1; bit += 64) {
            const int count = std::min(64, end - 1 - bit);
            uint64_t value = stream.IsWriting() ? BitsAt(changed, bit, count) : 0;
            SerializeBits(stream, value, count);
            if (stream.IsReading()) FlipBits(changed, bit, value, count);
        }
        if (stream.IsReading()) {
            FlipBits(changed, start, 1, 1);
            if (end - 1 > start) FlipBits(changed, end - 1, 1, 1);
        }
        at = end;
    }
}

void SerializeTick(BitStream& stream, RelayedTick& tick, const RelayedTick& previous) {
    const bool key = tick.Tick == RelayedTick::KeyTickAtOrBefore(tick.Tick);
    const auto slots = std::span{tick.Slots}.first(static_cast<size_t>(tick.PlayerCount));
    // As most ticks are: everyone is there and in time, with nothing submitted.
    bool plain = std::ranges::all_of(
        slots, [](const RelayedSlot& slot) { return slot.Present && !slot.Replaced && !slot.Submitted; });
    stream.Serialize(plain);
    for (int index = 0; index < tick.PlayerCount; ++index) {
        RelayedSlot& slot = tick.Slots[index];
        if (plain) {
            slot.Present = true;
            slot.Replaced = false;
            slot.Submitted.reset();
            slot.Input.SerializeDelta(stream, key ? RawInput{} : previous.Slots[index].Input);
            continue;
        }
        stream.Serialize(slot.Present);
        if (!slot.Present) {
            slot = {};
            continue;
        }
        stream.Serialize(slot.Replaced);
        slot.Input.SerializeDelta(stream, key ? RawInput{} : previous.Slots[index].Input);
        stream.Serialize(slot.Submitted);
    }
}

}  // namespace

RawInput RawInput::Of(ByteView bytes, bool repeatable) {
    if (bytes.size() > MaxBytes) throw std::length_error("an input is too long for the relay");
    RawInput input{.Size = static_cast<uint8_t>(bytes.size()), .Repeatable = repeatable};
    std::ranges::copy(bytes, input.Data.begin());
    return input;
}

void RawInput::SerializeDelta(BitStream& stream, RawInput previous) {
    if (stream.IsReading()) *this = previous;
    bool changed = *this != previous;
    stream.Serialize(changed);
    if (!changed) return;

    bool reshaped = Size != previous.Size || Repeatable != previous.Repeatable;
    stream.Serialize(reshaped);
    if (reshaped) {
        uint64_t size = Size;
        SerializeBits(stream, size, InputSizeBits);
        if (size > MaxBytes) return stream.Fail();
        Size = static_cast<uint8_t>(size);
        std::fill(Data.begin() + Size, Data.end(), 0);
        stream.Serialize(Repeatable);
    }

    InputBits changedBits{};
    if (stream.IsWriting()) {
        for (int index = 0; index < Size; ++index)
            changedBits[index / 8] |= uint64_t{static_cast<uint8_t>(Data[index] ^ previous.Data[index])}
                                      << index % 8 * 8;
    }
    SerializeChangedBits(stream, changedBits, Size * 8);
    if (stream.IsReading()) {
        for (int index = 0; index < Size; ++index)
            Data[index] ^= static_cast<uint8_t>(changedBits[index / 8] >> index % 8 * 8);
    }
}

void RelayedTick::AppendRecord(Bytes& records, const RelayedTick& previous) const {
    RelayedTick written = *this;
    BitStream stream = BitStream::Writer();
    SerializeTick(stream, written, previous);
    size_t length = stream.Written().size();
    for (; length >= MoreLength; length >>= 7) records.push_back(static_cast<uint8_t>(length | MoreLength));
    records.push_back(static_cast<uint8_t>(length));
    records.insert(records.end(), stream.Written().begin(), stream.Written().end());
}

bool RelayedTick::Advance(ByteView record) {
    ++Tick;
    BitStream stream = BitStream::Reader(record);
    SerializeTick(stream, *this, *this);
    return stream.ReadEverything();
}

std::optional<ByteView> PopRecord(ByteView& records) {
    size_t length = 0;
    for (int shift = 0; shift < MaxLengthBits && !records.empty(); shift += 7) {
        const uint8_t byte = records.front();
        records = records.subspan(1);
        length |= static_cast<size_t>(byte & ~MoreLength) << shift;
        if (byte & MoreLength) continue;
        if (length > records.size()) break;
        const ByteView record = records.first(length);
        records = records.subspan(length);
        return record;
    }
    return std::nullopt;
}

}  // namespace romp

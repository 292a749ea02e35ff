#include "platform/net/relay/relayed_tick.h"

#include <algorithm>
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

void SerializeTick(BitStream& stream, RelayedTick& tick, const RelayedTick& previous) {
    const bool key = tick.Tick == RelayedTick::KeyTickAtOrBefore(tick.Tick);
    for (int index = 0; index < tick.PlayerCount; ++index) {
        RelayedSlot& slot = tick.Slots[index];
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

    uint64_t changedBytes = 0;
    for (int index = 0; index < Size; ++index) changedBytes |= uint64_t{Data[index] != previous.Data[index]} << index;
    SerializeBits(stream, changedBytes, Size);
    for (int index = 0; index < Size; ++index) {
        if (changedBytes >> index & 1) stream.Serialize(Data[index]);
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

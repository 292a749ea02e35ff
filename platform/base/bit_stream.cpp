/*
 * Reads and writes values at one bit position that serves both directions. Bit-level steps go
 * through Advance, which checks the room first; whole-byte blocks are copied directly after a
 * check of their own. Once the stream has failed, the position stays put.
 */
#include "platform/base/bit_stream.h"

#include <algorithm>

namespace romp {

BitStream BitStream::Writer(size_t maxBytes) {
    BitStream stream;
    stream.writing = true;
    stream.capacity = maxBytes * 8;
    return stream;
}

BitStream BitStream::Reader(ByteView bytes, size_t maxElements) {
    BitStream stream;
    stream.input = bytes;
    stream.capacity = bytes.size() * 8;
    stream.maxElements = maxElements;
    return stream;
}

bool BitStream::Advance(int count) {
    if (static_cast<size_t>(count) > BitsLeft()) Fail();
    if (failed) return false;
    position += count;
    return true;
}

void BitStream::WriteBits(uint64_t value, int count) {
    // Taken before Advance moves the position.
    int used = static_cast<int>(position % 8);
    if (!Advance(count)) return;
    while (count > 0) {
        if (used == 0) output.push_back(0);
        const int taken = std::min(count, 8 - used);
        // Writing 22 (binary 10110) in 5 bits at position 6 puts 10 in the top two bits of the
        // last byte, then 101 in the low three of a new one.
        output.back() |= static_cast<uint8_t>((value & ((1U << taken) - 1)) << used);
        value >>= taken;
        count -= taken;
        used = 0;
    }
}

bool BitStream::TakeElements(size_t count) {
    // A reader's elementsRead never passes maxElements, so the subtraction cannot wrap.
    if (count > maxElements - elementsRead) Fail();
    if (failed) return false;
    elementsRead += count;
    return true;
}

uint64_t BitStream::ReadBits(int count) {
    size_t byte = position / 8;
    int skipped = static_cast<int>(position % 8);
    if (!Advance(count)) return 0;
    uint64_t value = 0;
    for (int filled = 0; filled < count; skipped = 0) {
        const int taken = std::min(count - filled, 8 - skipped);
        value |= static_cast<uint64_t>(input[byte++] >> skipped & ((1U << taken) - 1)) << filled;
        filled += taken;
    }
    return value;
}

void BitStream::Serialize(std::string& text) {
    // A plain text is written as present; when read, an absent one becomes empty.
    bool absent = false;
    Serialize(absent);
    if (absent) return text.clear();
    SerializeCharacters(text);
}

void BitStream::Serialize(std::optional<std::string>& text) {
    bool absent = !text;
    Serialize(absent);
    if (absent) return text.reset();
    SerializeCharacters(writing ? *text : text.emplace());
}

void BitStream::Serialize(Bytes& bytes) {
    // Off a byte boundary the elements go one by one, in the same layout: a 32-bit count and then
    // the bytes.
    if (position % 8 != 0) return SerializeList(bytes, std::numeric_limits<int32_t>::max());
    auto count = static_cast<uint32_t>(bytes.size());
    Serialize(count);
    if (count > BitsLeft() / 8) Fail();
    // A failed stream copies nothing, and a reader's bytes end up empty.
    if (failed) count = 0;
    if (writing) {
        output.insert(output.end(), bytes.begin(), bytes.begin() + count);
    } else {
        const ByteView read = input.subspan(position / 8, count);
        bytes.assign(read.begin(), read.end());
    }
    position += count * size_t{8};
}

void BitStream::SerializeCharacters(std::string& text) {
    if (writing && text.size() > std::numeric_limits<uint16_t>::max()) return Fail();
    if (!writing && !TakeElements(1)) return;
    auto length = static_cast<uint16_t>(text.size());
    Serialize(length);
    // Checked before the resize, so a false length allocates nothing.
    if (length * size_t{8} > BitsLeft()) return Fail();
    if (!writing) text.resize(length);
    for (char& character : text) Serialize(character);
}

}  // namespace romp

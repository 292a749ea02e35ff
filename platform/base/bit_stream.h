#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/enums.h"
#include "platform/base/fields.h"

namespace romp {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// How many texts and list elements one message from a peer may hold. Each can take as little as one bit, yet costs
/// far more than a bit to make, so without this a message's size would not bound the work of decoding it. A whole
/// room's state, with every property at its limit, needs a few hundred.
inline constexpr size_t MaxMessageElements = 2048;

/// Packs values without alignment, lowest bit first. One `Serialize` call serves both directions.
///
/// Nothing throws: running out of bytes or room, or meeting an impossible value, makes the stream fail for good, and
/// it reads zeros from then on. Check `Ok` once at the end.
class BitStream {
public:
    static BitStream Writer(size_t maxBytes = std::numeric_limits<size_t>::max() / 8);
    /// Borrows the bytes. The reader fails rather than read more than `maxElements` texts and list elements in all,
    /// and checks each count against what is left before it reads a single element.
    static BitStream Reader(ByteView bytes, size_t maxElements = std::numeric_limits<size_t>::max());

    bool IsWriting() const { return writing; }
    bool IsReading() const { return !writing; }
    bool Ok() const { return !failed; }
    void Fail() { failed = true; }

    size_t BitsLeft() const { return capacity - position; }
    /// True when a reader has met no failure and only the last byte's padding is left.
    bool ReadEverything() const { return Ok() && BitsLeft() < 8; }

    /// Texts and list elements read so far: the work of decoding, beyond the bits.
    size_t ElementsRead() const { return elementsRead; }

    /// What has been written, padded with zeros to a whole byte.
    const Bytes& Written() const { return output; }
    Bytes TakeBytes() { return std::move(output); }

    /// The low `count` bits of a value, 0 to 64.
    void WriteBits(uint64_t value, int count);
    uint64_t ReadBits(int count);

    /// A bool takes 1 bit and an integer or enumeration its full width. A text is an "absent" bit, a 16-bit byte count
    /// and the bytes; an optional is an "absent" bit and the value; a vector is a 32-bit count and the elements. A
    /// class uses its own `Serialize(BitStream&)`, or else its field list.
    template <class T>
    void Serialize(T& value);
    void Serialize(std::string& text);
    void Serialize(std::optional<std::string>& text);
    void Serialize(Bytes& bytes);

    /// A vector of at most `maxCount` elements; a longer one fails the stream before any element is read.
    template <class Element>
    void SerializeList(std::vector<Element>& elements, size_t maxCount);

    template <class T>
    void SerializeFields(T& value) {
        ForEachField(value, [&](std::string_view, auto& field) { Serialize(field); });
    }

    /// `Serialize` for a stream that is known to be writing, which leaves the value alone.
    template <class T>
    void Write(const T& value) {
        Serialize(const_cast<T&>(value));
    }

    template <class T>
    T Read() {
        T value{};
        Serialize(value);
        return value;
    }

private:
    BitStream() = default;

    bool Advance(int count);
    /// Counts elements about to be read against the reader's allowance.
    bool TakeElements(size_t count);
    void SerializeCharacters(std::string& text);

    Bytes output;
    ByteView input;
    size_t position = 0;
    size_t capacity = 0;
    size_t elementsRead = 0;
    size_t maxElements = 0;
    bool writing = false;
    bool failed = false;
};

template <class T>
void BitStream::Serialize(T& value) {
    if constexpr (requires { value.Serialize(*this); }) {
        value.Serialize(*this);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        constexpr int width = std::is_same_v<T, bool> ? 1 : 8 * sizeof(T);
        if (writing) return WriteBits(static_cast<uint64_t>(value), width);
        value = static_cast<T>(ReadBits(width));
        if constexpr (NamedEnum<T>) {
            if (!IsDeclared(value)) Fail();
        }
    } else if constexpr (HasFields<T>) {
        SerializeFields(value);
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        bool absent = !value;
        Serialize(absent);
        if (absent) return value.reset();
        Serialize(writing ? *value : value.emplace());
    } else if constexpr (IsInstanceOf<T, std::vector>) {
        SerializeList(value, std::numeric_limits<int32_t>::max());
    } else {
        for (auto& element : value) Serialize(element);
    }
}

template <class Element>
void BitStream::SerializeList(std::vector<Element>& elements, size_t maxCount) {
    if (writing && elements.size() > maxCount) return Fail();
    auto count = static_cast<int32_t>(elements.size());
    Serialize(count);
    if (writing) {
        for (Element& element : elements) Serialize(element);
        return;
    }
    // The count is only a claim, so the vector grows by what is really there. A byte costs its size, and is not
    // counted as an element.
    elements.clear();
    if (count < 0 || static_cast<size_t>(count) > std::min(maxCount, BitsLeft())) return Fail();
    if (!std::is_same_v<Element, uint8_t> && !TakeElements(count)) return;
    for (int32_t index = 0; index < count && Ok(); ++index) Serialize(elements.emplace_back());
}

/// None when the value does not fit.
template <class T>
std::optional<Bytes> Encode(const T& value, size_t maxBytes) {
    BitStream stream = BitStream::Writer(maxBytes);
    stream.Write(value);
    if (!stream.Ok()) return std::nullopt;
    return stream.TakeBytes();
}

/// None unless the bytes hold exactly one sound value.
template <class T>
std::optional<T> Decode(ByteView bytes, size_t maxElements = std::numeric_limits<size_t>::max()) {
    BitStream stream = BitStream::Reader(bytes, maxElements);
    T value = stream.Read<T>();
    if (!stream.ReadEverything()) return std::nullopt;
    return value;
}

/// Decodes what a peer sent, within MaxMessageElements, and adds the elements it held to `elements`.
template <class T>
std::optional<T> DecodeFromPeer(ByteView bytes, size_t& elements) {
    BitStream stream = BitStream::Reader(bytes, MaxMessageElements);
    T value = stream.Read<T>();
    elements += stream.ElementsRead();
    if (!stream.ReadEverything()) return std::nullopt;
    return value;
}

}  // namespace romp

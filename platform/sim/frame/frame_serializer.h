/*
 * Turns frame state into bytes, back into values, and into JSON, by recursing over types at
 * compile time. FrameWriter and FrameReader test types in the same order, so a change to the
 * layout in one needs the same change in the other. Collections are followed through the heap, and
 * their handles are not written. The reader records failure in a flag instead of throwing, so a
 * caller can check once after the last read.
 */
#pragma once

#include <bit>
#include <cstring>

#include "platform/base/bit_stream.h"
#include "platform/base/json.h"
#include "platform/sim/assets/asset_database.h"
#include "platform/sim/frame/collections.h"
#include "platform/sim/frame/fixed_string.h"

namespace romp {

static_assert(std::endian::native == std::endian::little, "Snapshots and checksums copy integers as they lie");

template <class T>
concept SimInteger = std::is_integral_v<T> || std::is_enum_v<T>;

/// Writes frame state field by field, with no padding: a bool as 32 bits, a collection as its count (-1 when it is
/// not allocated) and its elements.
class FrameWriter {
public:
    /// Uses the buffer's memory and replaces its content.
    FrameWriter(const FrameHeap& heap, Bytes& buffer) : heap(heap), buffer(buffer) {}

    // The buffer may be longer than this view, since Grow makes room ahead. The view lasts until
    // the buffer changes.
    ByteView Written() const { return {buffer.data(), used}; }

    void WriteBytes(const void* data, size_t size) {
        if (buffer.size() - used < size) [[unlikely]]
            Grow(size);
        std::memcpy(buffer.data() + used, data, size);
        used += size;
    }

    template <class T>
    void Write(const T& value) {
        // A bool is integral too, so it must be caught before SimInteger, which would write it at
        // its own size.
        if constexpr (std::is_same_v<T, bool>) {
            Write(int32_t{value});
        } else if constexpr (SimInteger<T>) {
            WriteBytes(&value, sizeof value);
        } else if constexpr (std::is_same_v<T, FixedString>) {
            Write(value.ByteCount);
            // Only the units in use follow: "ab" takes 2 bytes of length and 4 of text.
            WriteBytes(value.Units.data(), value.ByteCount);
        } else if constexpr (FrameCollection<T>) {
            // Keeping 0 apart from -1 lets an empty but allocated collection come back as
            // allocated.
            Write(value.Handle ? heap.Count(value.Handle) : -1);
            for (const auto& element : ViewOf(heap, value)) Write(element);
        } else if constexpr (HasFields<const T>) {
            ForEachField(value, [&](std::string_view, const auto& field) { Write(field); });
        } else {
            // No count is written, so the reader must fill a range of the same length.
            for (const auto& element : value) Write(element);
        }
    }

private:
    void Grow(size_t extra);

    const FrameHeap& heap;
    Bytes& buffer;
    // Never exceeds the buffer's size, so the subtraction in WriteBytes cannot wrap.
    size_t used = 0;
};

/// Reads what `FrameWriter` wrote. It fails for good on anything that no frame can hold: an undeclared enumeration
/// value, a reference to a missing asset, or a value whose own `IsValid()` says no.
class FrameReader {
public:
    FrameReader(FrameHeap& heap, const AssetDatabase& assets, ByteView bytes)
        : heap(heap), assets(assets), left(bytes) {}

    bool Ok() const { return ok; }
    bool ReadEverything() const { return ok && left.empty(); }
    // Failure is permanent: a later true condition does not set the flag again, and later reads
    // take no bytes.
    void Require(bool condition) { ok = ok && condition; }

    /// Empty on failure.
    ByteView ReadBytes(size_t size);

    template <class T>
    T Read() {
        // Zeroed first, so a failed read of a number gives 0.
        T value{};
        Read(value);
        return value;
    }

    template <class T>
    void Read(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            const auto stored = Read<uint32_t>();
            // Refusing other numbers leaves each bool a single encoding.
            Require(stored <= 1);
            value = stored == 1;
        } else if constexpr (SimInteger<T>) {
            ReadInto(&value, sizeof value);
        } else if constexpr (std::is_same_v<T, FixedString>) {
            Read(value.ByteCount);
            // Checked before the units are read: the array holds 62 bytes, and an odd count would
            // split a unit.
            Require(value.ByteCount % 2 == 0 && value.ByteCount <= sizeof value.Units);
            ReadInto(value.Units.data(), value.ByteCount);
        } else if constexpr (FrameCollection<T>) {
            const auto count = Read<int32_t>();
            Require(count >= -1 && count <= FrameHeap::MaxElements);
            // A count of -1 leaves the value as it was, so callers pass a fresh one.
            if (!ok || count < 0) return;
            auto elements = ViewOf(heap, value);
            elements.Allocate(count);
            while (ok && elements.Count() < count) Require(elements.Add(Read<typename T::Element>()));
        } else if constexpr (HasFields<T>) {
            ForEachField(value, [&](std::string_view, auto& field) { Read(field); });
        } else {
            for (auto& element : value) Read(element);
        }

        // These checks come after the parts are read, so IsValid judges the complete value: a
        // PlayerSlot with Stored 7 fails, as MaxPlayers is 6.
        if constexpr (NamedEnum<T>) Require(IsDeclared(value));
        // A null reference passes without a lookup.
        if constexpr (IsInstanceOf<T, AssetRef>) Require(!value || assets.Find(value));
        if constexpr (requires { value.IsValid(); }) Require(value.IsValid());
    }

private:
    void ReadInto(void* target, size_t size);

    FrameHeap& heap;
    const AssetDatabase& assets;
    ByteView left;
    bool ok = true;
};

/// Frame state as JSON, for people looking for where two frames differ. Numbers are the stored integers.
template <class T>
Json PrintState(const FrameHeap& heap, const T& value) {
    const auto printElements = [&](const auto& elements) {
        Json array = Json::Array();
        for (const auto& element : elements) array.Items().push_back(PrintState(heap, element));
        return array;
    };
    if constexpr (SimInteger<T>) {
        // An unsigned 64-bit value above INT64_MAX prints as negative.
        return Json::Integer(static_cast<int64_t>(value));
    } else if constexpr (requires { value.Raw + 0; }) {
        // Tested before fields, so such a type prints as one number and not as an object.
        return Json::Integer(value.Raw);
    } else if constexpr (std::is_same_v<T, FixedString>) {
        return Json::String(value.ToUtf8());
    } else if constexpr (FrameCollection<T>) {
        return printElements(ViewOf(heap, value));
    } else if constexpr (HasFields<const T>) {
        Json object = Json::Object();
        ForEachField(value,
                     [&](std::string_view name, const auto& field) { object.Set(name, PrintState(heap, field)); });
        return object;
    } else {
        return printElements(value);
    }
}

}  // namespace romp

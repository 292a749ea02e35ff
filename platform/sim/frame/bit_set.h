#pragma once

#include <array>
#include <cstdint>

#include "platform/base/fields.h"

namespace romp {

/// A set of the numbers 0 to `Size` - 1 that can live in a frame.
template <int Size>
struct BitSet {
    std::array<uint64_t, (Size + 63) / 64> Words{};

    constexpr bool IsSet(int index) const { return (Words[index / 64] >> index % 64 & 1) != 0; }
    constexpr void Set(int index) { Words[index / 64] |= uint64_t{1} << index % 64; }
    constexpr void Clear(int index) { Words[index / 64] &= ~(uint64_t{1} << index % 64); }

    ROMP_FIELDS(Words)
};

}  // namespace romp

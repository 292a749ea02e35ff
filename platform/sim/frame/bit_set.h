#pragma once

#include <array>
#include <bit>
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

    /// Calls `visit(index)` for each number in the set, in ascending order.
    template <class Visit>
    constexpr void ForEach(Visit visit) const {
        for (size_t word = 0; word < Words.size(); ++word) {
            for (uint64_t left = Words[word]; left; left &= left - 1) {
                visit(static_cast<int>(word * 64) + std::countr_zero(left));
            }
        }
    }

    ROMP_FIELDS(Words)
};

}  // namespace romp

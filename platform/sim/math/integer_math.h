#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace romp {

/// A product of two raw values, or a sum of such products, in two's complement. Unsigned so that overflow wraps.
__extension__ using WideInt = unsigned __int128;

constexpr WideInt WideProduct(int64_t a, int64_t b) {
    __extension__ using Signed = __int128;
    return static_cast<WideInt>(static_cast<Signed>(a) * b);
}

/// `value / 2^bits` to the nearest integer, for 1 to 64 bits. Truncating would make everything creep one way.
constexpr int64_t RoundOff(WideInt value, int bits) {
    return static_cast<int64_t>((value + (WideInt{1} << (bits - 1))) >> bits);
}

/// The absolute value, which for the most negative integer only an unsigned one can hold.
constexpr uint64_t Magnitude(int64_t value) {
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

namespace detail {

/// Sixteen times the root of the middle of each range that a leading byte stands for.
inline constexpr auto SqrtSeeds = [] {
    std::array<uint16_t, 256> seeds{};
    uint16_t root = 0;
    for (size_t lead = 0; lead < seeds.size(); ++lead) {
        while (size_t{root} * root < lead * 256 + 128) ++root;
        seeds[lead] = root;
    }
    return seeds;
}();

}  // namespace detail

/// The largest integer whose square is at most `value`. Inline, since every normalised vector takes one.
inline uint64_t IntegerSqrt(uint64_t value) {
    if (value == 0) return 0;
    const int shift = std::countl_zero(value) / 2;
    const uint64_t scaled = value << (2 * shift);

    // Each averaging step brings twice the correct bits, and never lands below the root.
    uint64_t root = uint64_t{detail::SqrtSeeds[scaled >> 56]} << 24;
    root = (root + scaled / root) / 2;
    root = (root + scaled / root) / 2;
    root = std::min<uint64_t>(root, UINT32_MAX) >> shift;
    while (root * root > value) --root;
    return root;
}

}  // namespace romp

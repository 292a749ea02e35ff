#pragma once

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

/// The largest integer whose square is at most `value`.
uint64_t IntegerSqrt(uint64_t value);

}  // namespace romp

#pragma once

#include <array>
#include <bit>

#include "platform/sim/math/fixed.h"

namespace romp {

/// The two to four numbers of a vector or quaternion, scaled by a power of two so that the largest has 30 bits.
/// Their squares then neither overflow nor vanish, however long or short the original is.
template <size_t Count>
class ScaledComponents {
public:
    explicit ScaledComponents(const std::array<Fixed, Count>& components) {
        uint64_t anyBits = 0;
        for (const Fixed component : components) anyBits |= Magnitude(component.Raw);
        excessBits = static_cast<int>(std::bit_width(anyBits)) - 30;

        // One way of shifting for all, decided once: every character normalises a few vectors in each tick.
        if (excessBits > 0) {
            for (size_t i = 0; i < Count; ++i) values[i] = components[i].Raw >> excessBits;
        } else {
            for (size_t i = 0; i < Count; ++i) values[i] = components[i].Raw << -excessBits;
        }
        uint64_t squares = 0;
        for (const int64_t value : values) squares += static_cast<uint64_t>(value * value);
        length = static_cast<int64_t>(IntegerSqrt(squares));
    }

    Fixed Scaled(size_t index) const { return Fixed::FromRaw(values[index]); }
    Fixed ScaledLength() const { return Fixed::FromRaw(length); }

    /// The original's length, or the largest value if it is longer than that.
    Fixed Length() const {
        if (excessBits < 0) return Fixed::FromRaw(RoundOff(static_cast<WideInt>(length), -excessBits));
        return length > INT64_MAX >> excessBits ? Fixed::MaxValue() : Fixed::FromRaw(length << excessBits);
    }

    /// Scaled to length 1; all zero if the original is.
    std::array<Fixed, Count> Unit() const {
        std::array<Fixed, Count> unit;
        if (length == 0) return unit;
        const int64_t inverse = (int64_t{1} << 62) / length;
        for (size_t i = 0; i < Count; ++i) {
            unit[i].Raw = RoundOff(WideProduct(values[i], inverse), 62 - Fixed::FractionBits);
        }
        return unit;
    }

private:
    std::array<int64_t, Count> values;
    int64_t length;
    int excessBits;
};

}  // namespace romp

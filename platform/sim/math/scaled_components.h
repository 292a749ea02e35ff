#pragma once

#include <array>
#include <bit>
#include <utility>

#include "platform/sim/math/fixed.h"

namespace romp {

/// The two to four numbers of a vector or quaternion, scaled by a power of two so that the largest has 30 bits.
/// Their squares then neither overflow nor vanish, however long or short the original is.
template <size_t Count>
class ScaledComponents {
public:
    explicit ScaledComponents(const std::array<Fixed, Count>& components) {
        // Every character normalises a few vectors in each tick, so each part is spelled out for the compiler, and
        // the way of shifting is decided once for all of them.
        [&]<size_t... Part>(std::index_sequence<Part...>) {
            const uint64_t anyBits = (... | Magnitude(components[Part].Raw));
            excessBits = static_cast<int>(std::bit_width(anyBits)) - 30;
            if (excessBits > 0) {
                ((values[Part] = components[Part].Raw >> excessBits), ...);
            } else {
                ((values[Part] = components[Part].Raw << -excessBits), ...);
            }
            length = static_cast<int64_t>(IntegerSqrt((... + static_cast<uint64_t>(values[Part] * values[Part]))));
        }(std::make_index_sequence<Count>{});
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
        [&]<size_t... Part>(std::index_sequence<Part...>) {
            ((unit[Part].Raw = RoundOff(WideProduct(values[Part], inverse), 62 - Fixed::FractionBits)), ...);
        }(std::make_index_sequence<Count>{});
        return unit;
    }

private:
    std::array<int64_t, Count> values;
    int64_t length;
    int excessBits;
};

}  // namespace romp

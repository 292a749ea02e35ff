/*
 * Takes square roots in whole numbers and converts `Fixed` to text and from JSON.
 */
#include "platform/sim/math/fixed.h"

#include "platform/base/json.h"

namespace romp {

Fixed Sqrt(Fixed value) {
    if (value <= 0) return 0;
    const uint64_t raw = Magnitude(value.Raw);
    // The root of a raw value needs 16 more bits first: 4 is 2^18, shifted 2^34, whose root 2^17
    // is 2. Without room, the root is shifted by 8 instead, which costs low bits.
    const bool roomToScale = raw >> (64 - Fixed::FractionBits) == 0;
    const uint64_t root =
        roomToScale ? IntegerSqrt(raw << Fixed::FractionBits) : IntegerSqrt(raw) << (Fixed::FractionBits / 2);
    return Fixed::FromRaw(static_cast<int64_t>(root));
}

std::string ToString(Fixed value) {
    constexpr uint64_t one = Fixed::RawOne;
    const uint64_t size = Magnitude(value.Raw);
    std::string whole = (value < 0 ? "-" : "") + std::to_string(size / one);
    const uint64_t steps = size % one;
    if (steps == 0) return whole;

    for (uint64_t scale = 10;; scale *= 10) {
        // Rounded up because `Parse` cuts: 6553 steps give the digit 1, which reads back as 65536
        // / 10 = 6553.
        const uint64_t digits = (steps * scale + one - 1) / one;
        if (digits * one / scale == steps) return whole + "." + std::to_string(scale + digits).substr(1);
    }
}

void FromJson(const Json& json, Fixed& value) {
    const std::optional<Fixed> parsed = Fixed::Parse(json.NumberText());
    if (!parsed) json.Fail("the number is out of range");
    value = *parsed;
}

}  // namespace romp

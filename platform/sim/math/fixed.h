#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/fields.h"
#include "platform/sim/math/integer_math.h"

namespace romp {

class Json;

/// The simulation's real number: 64 bits, 16 of them fractional, with the same results on every machine.
///
/// Every operation is defined for every operand. Overflow wraps, products round to the nearest step,
/// quotients round towards zero, and dividing by zero gives zero.
struct Fixed {
    static constexpr int FractionBits = 16;
    static constexpr int64_t RawOne = int64_t{1} << FractionBits;

    int64_t Raw = 0;

    ROMP_FIELDS(Raw)

    constexpr Fixed() = default;
    template <std::integral Whole>
        requires(!std::same_as<Whole, bool>)
    constexpr Fixed(Whole whole) : Raw(static_cast<int64_t>(whole) << FractionBits) {}

    static constexpr Fixed FromRaw(int64_t raw) {
        Fixed value;
        value.Raw = raw;
        return value;
    }
    static constexpr Fixed MinValue() { return FromRaw(INT64_MIN); }
    static constexpr Fixed MaxValue() { return FromRaw(INT64_MAX); }

    /// Reads a decimal such as "-12.5" or "1e-3", cut towards zero. None if it is malformed or out of range.
    static constexpr std::optional<Fixed> Parse(std::string_view text);

    friend constexpr bool operator==(Fixed a, Fixed b) { return a.Raw == b.Raw; }
    friend constexpr std::strong_ordering operator<=>(Fixed a, Fixed b) { return a.Raw <=> b.Raw; }

    friend constexpr Fixed operator+(Fixed a, Fixed b) {
        return FromRaw(static_cast<int64_t>(static_cast<uint64_t>(a.Raw) + static_cast<uint64_t>(b.Raw)));
    }
    friend constexpr Fixed operator-(Fixed a, Fixed b) {
        return FromRaw(static_cast<int64_t>(static_cast<uint64_t>(a.Raw) - static_cast<uint64_t>(b.Raw)));
    }
    friend constexpr Fixed operator-(Fixed a) { return Fixed{} - a; }
    friend constexpr Fixed operator*(Fixed a, Fixed b) {
        return FromRaw(RoundOff(WideProduct(a.Raw, b.Raw), FractionBits));
    }
    friend constexpr Fixed operator/(Fixed a, Fixed b) {
        if (b.Raw == 0) return {};
        if (Magnitude(a.Raw) >> (63 - FractionBits) == 0) [[likely]] {
            return FromRaw((a.Raw << FractionBits) / b.Raw);
        }
        const Fixed size =
            FromRaw(static_cast<int64_t>((WideInt{Magnitude(a.Raw)} << FractionBits) / Magnitude(b.Raw)));
        return (a.Raw < 0) == (b.Raw < 0) ? size : -size;
    }
    /// The remainder, with the sign of `a`.
    friend constexpr Fixed operator%(Fixed a, Fixed b) { return FromRaw(Magnitude(b.Raw) <= 1 ? 0 : a.Raw % b.Raw); }

    constexpr Fixed& operator+=(Fixed other) { return *this = *this + other; }
    constexpr Fixed& operator-=(Fixed other) { return *this = *this - other; }
    constexpr Fixed& operator*=(Fixed other) { return *this = *this * other; }
    constexpr Fixed& operator/=(Fixed other) { return *this = *this / other; }
};

constexpr std::optional<Fixed> Fixed::Parse(std::string_view text) {
    const auto take = [&](char wanted) {
        if (!text.starts_with(wanted)) return false;
        text.remove_prefix(1);
        return true;
    };
    const auto takeDigits = [&] {
        const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
        text.remove_prefix(digits.size());
        return digits;
    };

    const bool negative = take('-');
    const std::string_view whole = takeDigits();
    const std::string_view fraction = take('.') ? takeDigits() : "0";
    int64_t exponent = 0;
    if (take('e') || take('E')) {
        const int sign = !take('+') && take('-') ? -1 : 1;
        const std::string_view digits = takeDigits();
        if (digits.empty() || digits.size() > 3) return std::nullopt;
        for (const char digit : digits) exponent = exponent * 10 + sign * (digit - '0');
    }
    if (whole.empty() || fraction.empty() || !text.empty()) return std::nullopt;

    const int64_t wholeCount = std::ssize(whole);
    const auto digitAt = [&](int64_t place) -> int64_t {
        if (place < 0 || place >= wholeCount + std::ssize(fraction)) return 0;
        if (place < wholeCount) return whole[static_cast<size_t>(place)] - '0';
        return fraction[static_cast<size_t>(place - wholeCount)] - '0';
    };
    const int64_t point = wholeCount + exponent;
    int64_t units = 0;
    for (int64_t place = 0; place < point; ++place) {
        units = units * 10 + digitAt(place);
        if (units > INT64_MAX / RawOne) return std::nullopt;
    }
    // A step is a decimal of exactly FractionBits places, so later places cannot matter.
    int64_t steps = 0;
    for (int64_t place = point + FractionBits - 1; place >= point; --place)
        steps = (steps + digitAt(place) * RawOne) / 10;

    const Fixed value = FromRaw(units * RawOne + steps);
    return negative ? -value : value;
}

/// `0.25_fx`: a constant read from its digits, exactly as an asset's number is.
consteval Fixed operator""_fx(const char* text) { return Fixed::Parse(text).value(); }

constexpr Fixed Min(Fixed a, Fixed b) { return b.Raw < a.Raw ? b : a; }
constexpr Fixed Max(Fixed a, Fixed b) { return b.Raw > a.Raw ? b : a; }
constexpr Fixed Clamp(Fixed value, Fixed min, Fixed max) { return Min(Max(value, min), max); }
/// Never negative: the most negative value gives the most positive.
constexpr Fixed Abs(Fixed value) { return value.Raw < 0 ? -Max(value, -Fixed::MaxValue()) : value; }
/// From `from` at 0 to `to` at 1; `amount` is held between the two.
constexpr Fixed Lerp(Fixed from, Fixed to, Fixed amount) { return from + (to - from) * Clamp(amount, 0, 1); }

/// Held to the range of the result.
constexpr int32_t FloorToInt(Fixed value) {
    return static_cast<int32_t>(Clamp(value, INT32_MIN, INT32_MAX).Raw >> Fixed::FractionBits);
}
/// Held to the range of the result.
constexpr int32_t CeilToInt(Fixed value) {
    return FloorToInt(Min(value, INT32_MAX) + Fixed::FromRaw(Fixed::RawOne - 1));
}

/// Zero for a negative value.
Fixed Sqrt(Fixed value);

/// The shortest decimal that `Fixed::Parse` reads as `value`.
std::string ToString(Fixed value);

void FromJson(const Json& json, Fixed& value);

}  // namespace romp

#pragma once

#include <array>
#include <string_view>
#include <type_traits>

#include "platform/base/fields.h"

/// Names the values of a scoped enumeration, so that it can be printed, read by name and checked. Write it in the
/// enumeration's namespace.
#define ROMP_ENUM(Type, ...)                                            \
    [[maybe_unused]] constexpr auto EnumEntriesOf(Type) {               \
        using Enum = Type;                                              \
        return std::array{ROMP_FOR_EACH(ROMP_ENUM_ENTRY, __VA_ARGS__)}; \
    }
#define ROMP_ENUM_ENTRY(name) ::romp::EnumEntry<Enum>{#name, Enum::name},

/// As ROMP_ENUM, for an enumeration whose values are bits that combine. JSON lists the names in an array.
#define ROMP_FLAGS(Type, ...)    \
    ROMP_ENUM(Type, __VA_ARGS__) \
    [[maybe_unused]] constexpr void MarkAsFlags(Type) {}

namespace romp {

template <class Enum>
struct EnumEntry {
    std::string_view Name;
    Enum Value;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { EnumEntriesOf(value); };

template <class T>
concept FlagsEnum = NamedEnum<T> && requires(T value) { MarkAsFlags(value); };

template <NamedEnum Enum>
inline constexpr auto EnumEntries = EnumEntriesOf(Enum{});

template <class Enum>
constexpr std::underlying_type_t<Enum> ToUnderlying(Enum value) {
    return static_cast<std::underlying_type_t<Enum>>(value);
}

template <FlagsEnum Flags>
constexpr Flags operator|(Flags a, Flags b) {
    return static_cast<Flags>(ToUnderlying(a) | ToUnderlying(b));
}

template <FlagsEnum Flags>
constexpr Flags& operator|=(Flags& a, Flags b) {
    return a = a | b;
}

/// True when every bit of `flag` is set in `value`.
template <FlagsEnum Flags>
constexpr bool IsFlagSet(Flags value, Flags flag) {
    return (ToUnderlying(value) & ToUnderlying(flag)) == ToUnderlying(flag);
}

/// Empty for a value that has no name.
template <NamedEnum Enum>
constexpr std::string_view EnumName(Enum value) {
    for (const auto& entry : EnumEntries<Enum>) {
        if (entry.Value == value) return entry.Name;
    }
    return {};
}

/// True for a declared value, or for any combination of declared flags.
template <NamedEnum Enum>
constexpr bool IsDeclared(Enum value) {
    if constexpr (FlagsEnum<Enum>) {
        Enum all{};
        for (const auto& entry : EnumEntries<Enum>) all |= entry.Value;
        return IsFlagSet(all, value);
    } else {
        return !EnumName(value).empty();
    }
}

}  // namespace romp

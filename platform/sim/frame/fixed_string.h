#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace romp {

/// A short text that lives inside a component.
struct FixedString {
    static constexpr int MaxUnits = 31;

    uint16_t ByteCount = 0;
    std::array<char16_t, MaxUnits> Units{};

    /// Cuts the text to fit without splitting a surrogate pair, and replaces invalid UTF-8.
    static FixedString FromUtf8(std::string_view text);
    std::string ToUtf8() const;

    bool operator==(const FixedString&) const = default;
};

}  // namespace romp

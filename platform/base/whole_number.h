#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace romp {

/// None unless all of `text` is one number, and it fits the type.
template <class Integer>
std::optional<Integer> ParseWholeNumber(std::string_view text, int base = 10) {
    Integer number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace romp

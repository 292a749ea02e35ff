#pragma once

#include <string>
#include <string_view>

namespace romp {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty. Each byte of invalid UTF-8 gives `ReplacementCharacter`.
char32_t PopCodePoint(std::string_view& text);

/// Surrogates and values beyond Unicode are written as `ReplacementCharacter`.
void AppendUtf8(std::string& text, char32_t codePoint);

}  // namespace romp

/*
 * Converts text between UTF-8 and the fixed array of UTF-16 units inside a component, whose length
 * is kept as twice the number of units in use.
 */
#include "platform/sim/frame/fixed_string.h"

#include "platform/base/utf8.h"

namespace romp {
namespace {

constexpr char32_t HighSurrogate = 0xD800;
constexpr char32_t LowSurrogate = 0xDC00;
constexpr char32_t SurrogateBits = 0x3FF;
constexpr char32_t FirstPairedCharacter = 0x10000;

}  // namespace

FixedString FixedString::FromUtf8(std::string_view text) {
    FixedString result;
    int count = 0;
    while (!text.empty()) {
        const char32_t character = PopCodePoint(text);
        const bool paired = character >= FirstPairedCharacter;
        // Counting both halves before storing either keeps a pair whole: with 30 units used, a
        // paired character ends the text and the last unit stays zero, which matters because
        // operator== compares unused units too.
        if (count + (paired ? 2 : 1) > MaxUnits) break;
        if (paired) {
            // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give the unit 0xD83D and its
            // lower ten, 0x200, give 0xDE00.
            result.Units[count++] = static_cast<char16_t>(HighSurrogate | (character - FirstPairedCharacter) >> 10);
            result.Units[count++] = static_cast<char16_t>(LowSurrogate | (character & SurrogateBits));
        } else {
            result.Units[count++] = static_cast<char16_t>(character);
        }
    }
    result.ByteCount = static_cast<uint16_t>(2 * count);
    return result;
}

std::string FixedString::ToUtf8() const {
    std::string text;
    const int count = ByteCount / 2;
    for (int index = 0; index < count; ++index) {
        char32_t character = Units[index];
        // A surrogate without its partner goes to AppendUtf8 as it is.
        if ((character & ~SurrogateBits) == HighSurrogate && index + 1 < count &&
            (Units[index + 1] & ~SurrogateBits) == LowSurrogate) {
            character = FirstPairedCharacter + ((character & SurrogateBits) << 10 | (Units[++index] & SurrogateBits));
        }
        AppendUtf8(text, character);
    }
    return text;
}

}  // namespace romp

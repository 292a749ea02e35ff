/*
 * Converts between UTF-8 and code points, one at a time, with the decoder and the encoder sharing
 * the same range and length rules.
 */
#include "platform/base/utf8.h"

#include <bit>

namespace romp {
namespace {

bool IsCharacter(char32_t codePoint) { return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF); }

size_t EncodedLength(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

}  // namespace

char32_t PopCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const size_t length = std::countl_one(lead);
    // A lead with a single set bit is a stray continuation byte. On failure only the lead has left
    // the text, so decoding resumes at the byte after it.
    if (length < 2 || length > 4 || text.size() < length - 1) return ReplacementCharacter;

    char32_t codePoint = lead & (0x7F >> length);
    for (const char next : text.substr(0, length - 1)) {
        if ((next & 0xC0) != 0x80) return ReplacementCharacter;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    // Comparing lengths refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two.
    if (!IsCharacter(codePoint) || EncodedLength(codePoint) != length) return ReplacementCharacter;
    text.remove_prefix(length - 1);
    return codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (!IsCharacter(codePoint)) codePoint = ReplacementCharacter;
    const size_t length = EncodedLength(codePoint);
    // For three bytes the shift gives 0x1FE0, of which the cast to char keeps 0xE0.
    const unsigned lengthMark = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(lengthMark | codePoint >> 6 * (length - 1));
    for (size_t left = length - 1; left > 0; --left) {
        text += static_cast<char>(0x80 | (codePoint >> 6 * (left - 1) & 0x3F));
    }
}

}  // namespace romp

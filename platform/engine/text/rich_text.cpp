/*
 * Turns markup into a flat run of styled characters, and plain text into markup that shows it
 * literally. The reader goes through the string once and stamps each character with the tops of
 * two stacks, one for sizes and one for colours. The stacks are separate, so size and colour tags
 * may overlap without being nested.
 */
#include "platform/engine/text/rich_text.h"

#include <algorithm>

#include "platform/base/utf8.h"
#include "platform/base/whole_number.h"

namespace romp {
namespace {

constexpr unsigned LargestPercentage = 400;

/// Takes `prefix` off `text` when it is there.
bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text == "white") return Color{};
    // The size is measured after Skip has taken the "#", so it counts digits alone. "#fff" has
    // three and fails, which leaves its tag visible in the text.
    const auto rgb = Skip(text, "#") && text.size() == 6 ? ParseWholeNumber<unsigned>(text, 16) : std::nullopt;
    return rgb ? std::optional{Color::Hex(*rgb)} : std::nullopt;
}

std::optional<float> ParseShare(std::string_view text) {
    const auto percentage =
        text.ends_with('%') ? ParseWholeNumber<unsigned>(text.substr(0, text.size() - 1)) : std::nullopt;
    if (!percentage || *percentage == 0 || *percentage > LargestPercentage) return std::nullopt;
    return static_cast<float>(*percentage) / 100;
}

class MarkupReader {
public:
    std::vector<StyledCharacter> Read(std::string_view markup) {
        while (!markup.empty()) {
            // Tested before the tags, or "<<size=50%>" would show one "<" and then obey the tag it
            // was meant to display.
            if (Skip(markup, "<<")) {
                Add(U'<');
            } else if (const std::size_t end = markup.front() == '<' ? markup.find('>') : markup.npos;
                       end != markup.npos && Obey(markup.substr(1, end - 1))) {
                markup.remove_prefix(end + 1);
            } else {
                // Only the "<" of a failed tag is used up here. The rest is read again, so in
                // "<b<size=50%>" the size still takes effect.
                Add(PopCodePoint(markup));
            }
        }
        return std::move(text);
    }

private:
    void Add(char32_t code, std::string_view icon = {}) {
        text.push_back({code, std::string{icon}, scales.back(), tints.back()});
    }

    /// False for what is no tag.
    bool Obey(std::string_view tag) {
        if (tag == "/size") return Close(scales);
        if (tag == "/color") return Close(tints);
        if (Skip(tag, "size=")) return Open(scales, ParseShare(tag));
        // A tag that starts with "#" keeps it, because ParseColor needs it to tell digits from a
        // name.
        if (Skip(tag, "color=") || tag.starts_with('#')) return Open(tints, ParseColor(tag));
        if (!Skip(tag, "icon=") || tag.empty()) return false;
        Add(0, tag);
        return true;
    }

    // The new style replaces the outer one: 50% inside 50% is 0.5, not 0.25.
    static bool Open(auto& styles, const auto& style) {
        if (style) styles.push_back(*style);
        return style.has_value();
    }

    // The bottom entry is the label's own style and must stay, as Add reads back() unchecked. A
    // surplus closing tag is still swallowed.
    static bool Close(auto& styles) {
        if (styles.size() > 1) styles.pop_back();
        return true;
    }

    std::vector<StyledCharacter> text;
    std::vector<float> scales{1};
    std::vector<std::optional<Color>> tints{std::nullopt};
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view markup) { return MarkupReader{}.Read(markup); }

std::string PlainText(std::string_view text, LineBreaks lineBreaks) {
    std::string markup;
    while (!text.empty()) {
        const char32_t code = PopCodePoint(text);
        // Whatever lies below the space, such as a tab, becomes a space.
        AppendUtf8(markup, code == U'\n' && lineBreaks == LineBreaks::Keep ? code : std::max(code, U' '));
        if (code == U'<') markup += '<';
    }
    return markup;
}

std::string UpperCase(std::string_view text) {
    std::string capitals;
    while (!text.empty()) {
        const char32_t code = PopCodePoint(text);
        // Both ranges lie 32 above their capitals. "÷" is left out because it would turn into "×";
        // "ß" and "ÿ" fall outside and stay as they are.
        const bool small = (code >= U'a' && code <= U'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
        AppendUtf8(capitals, small ? code - (U'a' - U'A') : code);
    }
    return capitals;
}

}  // namespace romp

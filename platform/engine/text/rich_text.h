#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/color.h"

namespace romp {

/// One character of a marked-up text, or an icon that stands in the line like one.
struct StyledCharacter {
    char32_t Code = 0;  ///< 0 for an icon.
    std::string Icon;
    float Scale = 1;
    std::optional<Color> Tint;  ///< None: the colour of whoever shows the text.
};

/// Reads the markup that every label understands. A tag holds until it is closed or the text ends, and
/// anything else in angle brackets is shown as it stands.
///
///     <size=60%> </size>                             a share of the label's size
///     <#557190> <color=#557190> <color=white> </color>
///     <icon=close>                                   assets/icons/close.svg
///     <<                                             a "<"
std::vector<StyledCharacter> ParseRichText(std::string_view markup);

enum class LineBreaks { AsSpaces, Keep };

/// Markup that shows `text` as it stands. Use it for whatever another player wrote.
std::string PlainText(std::string_view text, LineBreaks lineBreaks = LineBreaks::AsSpaces);

/// A text without tags in capitals; knows the letters of Western Europe.
std::string UpperCase(std::string_view text);

}  // namespace romp

/*
 * Resolves colours written in assets against the current theme, with failures reported through the
 * JSON value being read.
 */
#include "platform/engine/ui/theme.h"

#include <fmt/core.h>

#include "platform/base/whole_number.h"
#include "platform/engine/scene/asset.h"

namespace romp {

const Theme& Theme::Current() { return *Assets().Load<Theme>("theme"); }

ThemeColor ThemeColor::Named(std::string_view name) { return ReadJsonAs<ThemeColor>(Json::String(std::string{name})); }

void FromJson(const Json& json, ThemeColor& color) {
    const std::string_view text = json.AsString();
    // The cast picks the reader for plain Color; without it this function would call itself
    // forever.
    if (text.starts_with('#')) return FromJson(json, static_cast<Color&>(color));

    const std::string_view name = text.substr(0, text.find('/'));
    const auto& colors = Theme::Current().Colors;
    const auto found = colors.find(name);
    if (found == colors.end()) json.Fail(fmt::format("the theme has no colour named \"{}\"", name));
    color = found->second;
    if (name == text) return;

    const auto percent = ParseWholeNumber<unsigned>(text.substr(name.size() + 1));
    if (!percent || *percent > 100) json.Fail("the alpha after \"/\" must be 0 to 100");
    // Replaces the theme colour's own alpha instead of multiplying it: "Ink/60" looks up "Ink" and
    // sets A to 0.6.
    color.A = static_cast<float>(*percent) / 100;
}

}  // namespace romp

/*
 * Blends colours and reads them from hexadecimal text, where the length alone decides whether an
 * alpha is expected.
 */
#include "platform/engine/render/color.h"

#include <cmath>

#include "platform/base/json.h"
#include "platform/base/whole_number.h"

namespace romp {

Color Mix(Color from, Color to, float amount) {
    return {std::lerp(from.R, to.R, amount), std::lerp(from.G, to.G, amount), std::lerp(from.B, to.B, amount),
            std::lerp(from.A, to.A, amount)};
}

void FromJson(const Json& json, Color& color) {
    const std::string_view text = json.AsString();
    const bool hasAlpha = text.size() == 9;
    const bool fits = text.starts_with('#') && (text.size() == 7 || hasAlpha);
    const auto bits = fits ? ParseWholeNumber<std::uint32_t>(text.substr(1), 16) : std::nullopt;
    if (!bits) json.Fail(json.Dump() + " is not a colour; write \"#RRGGBB\" or \"#RRGGBBAA\"");
    // With alpha, the low byte is split off: "#11223380" gives 0x112233 and 0x80 / 255, about 0.5.
    // Reading bits here relies on Fail not returning.
    color = hasAlpha ? Color::Hex(*bits >> 8, static_cast<float>(*bits & 0xFF) / 255) : Color::Hex(*bits);
}

}  // namespace romp

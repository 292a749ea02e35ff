#include "platform/engine/render/color.h"

#include <charconv>
#include <cmath>

#include "platform/base/json.h"

namespace romp {

Color Mix(Color from, Color to, float amount) {
    return {std::lerp(from.R, to.R, amount), std::lerp(from.G, to.G, amount), std::lerp(from.B, to.B, amount),
            std::lerp(from.A, to.A, amount)};
}

void FromJson(const Json& json, Color& color) {
    const std::string& text = json.AsString();
    const char* end = text.data() + text.size();
    const bool hasAlpha = text.size() == 9;
    std::uint32_t bits = 0;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        json.Fail(json.Dump() + " is not a colour; write \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    color = hasAlpha ? Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255) : Color::Hex(bits);
}

}  // namespace romp

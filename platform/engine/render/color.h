#pragma once

#include <cstdint>

namespace romp {

class Json;

/// A colour as the screen shows it, each part from 0 to 1. The alpha is not multiplied in.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto part = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {part(16), part(8), part(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

/// The linear blend of every part, alpha included: `from` at 0 and `to` at 1.
Color Mix(Color from, Color to, float amount);

/// Written "#RRGGBB" or "#RRGGBBAA".
void FromJson(const Json& json, Color& color);

}  // namespace romp

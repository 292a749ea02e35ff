#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace romp {

/// Pixels in memory: four bytes each (red, green, blue, alpha), top row first.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    Bitmap() = default;
    /// A transparent bitmap.
    Bitmap(int width, int height) : Width(width), Height(height), Pixels(std::size_t{4} * width * height) {}

    std::uint8_t* At(int x, int y) { return &Pixels[4 * (static_cast<std::size_t>(y) * Width + x)]; }
    const std::uint8_t* At(int x, int y) const { return &Pixels[4 * (static_cast<std::size_t>(y) * Width + x)]; }
};

/// Writes a PNG file; throws std::runtime_error when it cannot.
void SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace romp

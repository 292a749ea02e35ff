/*
 * Writes a bitmap to a PNG file by way of an SDL surface.
 */
#include "platform/engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace romp {

void SavePng(const Bitmap& bitmap, const std::string& path) {
    // SDL wants writable pixels even for a surface that it only reads.
    auto* pixels = const_cast<std::uint8_t*>(bitmap.Pixels.data());
    // The surface borrows the pixels and does not free them, so the bitmap must outlive it. A row
    // is 4 * Width bytes without padding, and RGBA32 means this byte order on any processor.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.Width, bitmap.Height, 32, 4 * bitmap.Width,
                                           SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface};
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
}

}  // namespace romp

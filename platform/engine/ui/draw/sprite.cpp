/*
 * Finds icons by name, checks their bytes and decodes them to bitmaps with the alpha multiplied
 * in. Sprite::Named looks in a cache kept per engine and reads the file on a miss, and the
 * PictureFile constructor rejects bytes of the wrong format. The pixels stay encoded until Decode
 * is called with a side, so sprites can be copied, compared and asked for their aspect without
 * decoding.
 */
#include "platform/engine/ui/draw/sprite.h"

#include <SDL_image.h>

#include <map>

#include "platform/base/log.h"
#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/geometry.h"
#include "platform/engine/scene/per_engine.h"

namespace romp {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view PngSignature = "\x89PNG";
constexpr std::size_t PngWidthOffset = 16, PngHeightOffset = 20;

/// Zero beyond the end of `bytes`.
float BigEndianAt(std::string_view bytes, std::size_t offset) {
    // A truncated PNG thus reports a size of 0 and fails the constructor's check.
    if (offset + 4 > bytes.size()) return 0;
    float value = 0;
    // The cast matters because a plain char may be negative from 0x80 on. Bytes 0, 0, 1, 44 give 1
    // * 256 + 44 = 300.
    for (const char byte : bytes.substr(offset, 4)) value = value * 256 + static_cast<std::uint8_t>(byte);
    return value;
}

std::shared_ptr<const PictureFile> ReadPicture(std::string_view name) {
    // The SVG wins when both files exist.
    for (const std::string_view ending : {"svg", "png"}) {
        std::string path = fmt::format("icons/{}.{}", name, ending);
        if (auto bytes = Assets().Files().TryRead(path))
            return std::make_shared<PictureFile>(std::move(path), std::move(*bytes));
    }
    return nullptr;
}

}  // namespace

PictureFile::PictureFile(std::string filePath, std::string content)
    : path(std::move(filePath)), bytes(std::move(content)) {
    // For an SVG these two numbers mean nothing and go unused; its aspect keeps the default of 1.
    const Vector2 size{BigEndianAt(bytes, PngWidthOffset), BigEndianAt(bytes, PngHeightOffset)};
    const bool valid =
        IsScalable() ? bytes.find("<svg") != bytes.npos : bytes.starts_with(PngSignature) && size.x * size.y > 0;
    if (!valid) throw std::runtime_error(fmt::format("assets/{}: not a picture", path));
    if (!IsScalable()) aspect = size.x / size.y;
}

Bitmap PictureFile::Decode(int side) const {
    // The stream reads from `bytes` in place, without a copy, and the loaders below leave closing
    // it to the caller.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded{IsScalable() ? IMG_LoadSizedSVG_RW(stream, side, side) : IMG_LoadPNG_RW(stream),
                          SDL_FreeSurface};
    SDL_RWclose(stream);
    const Surface surface{decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface};
    if (!surface) {
        Log::Error("assets/{}: {}", path, SDL_GetError());
        return {1, 1};
    }

    Bitmap bitmap{surface->w, surface->h};
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            // Rows are found by pitch, since SDL may pad them beyond 4 * width bytes.
            const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + 4 * x;
            std::uint8_t* to = bitmap.At(x, y);
            // A part of 200 at alpha 128 becomes 200 * 128 / 255 = 100.
            for (int part = 0; part < 3; ++part) to[part] = static_cast<std::uint8_t>(from[part] * from[3] / 255);
            to[3] = from[3];
        }
    }
    return bitmap;
}

Sprite Sprite::Named(std::string_view name) {
    static const PerEngine<std::map<std::string, std::shared_ptr<const PictureFile>, std::less<>>> Files;
    auto known = Files().find(name);
    // A missing picture is remembered as null, so its files are not looked for again. When
    // ReadPicture throws, nothing is stored.
    if (known == Files().end()) known = Files().emplace(name, ReadPicture(name)).first;
    Sprite sprite;
    sprite.File = known->second;
    return sprite;
}

float Sprite::Aspect() const {
    if (Texture) return static_cast<float>(Texture->Width) / static_cast<float>(Texture->Height);
    return File ? File->Aspect() : 1;
}

void FromJson(const Json& json, Sprite& sprite) {
    const std::string& name = json.AsString();
    sprite = name.empty() ? Sprite{} : Sprite::Named(name);
    if (!sprite && !name.empty()) json.Fail(fmt::format("no picture named \"{}\" in assets/icons", name));
}

}  // namespace romp

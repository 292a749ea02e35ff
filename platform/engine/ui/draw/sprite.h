#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/render/bitmap.h"
#include "platform/engine/render/render_texture.h"

namespace romp {

class Json;

/// An SVG (which must be square) or a PNG of assets/icons/, not yet decoded.
class PictureFile {
public:
    /// `path` tells the format by its ending. Throws std::runtime_error when `bytes` are not of it.
    PictureFile(std::string path, std::string bytes);

    bool IsScalable() const { return path.ends_with(".svg"); }
    float Aspect() const { return aspect; }

    /// With the alpha multiplied in. Only a scalable picture heeds `side`. A damaged one is logged and is blank.
    Bitmap Decode(int side) const;

private:
    std::string path;
    std::string bytes;
    float aspect = 1;
};

/// What a Picture shows: a file, what a camera draws, or nothing. Cheap to copy.
/// In an asset it is the file's name without folder and ending: "close", "flags/en"; "" is nothing.
struct Sprite {
    Sprite() = default;
    Sprite(std::shared_ptr<RenderTexture> texture) : Texture(std::move(texture)) {}

    /// Nothing when assets/icons/ has no such picture.
    static Sprite Named(std::string_view name);

    explicit operator bool() const { return File || Texture; }
    bool operator==(const Sprite&) const = default;

    /// Width over height.
    float Aspect() const;

    std::shared_ptr<const PictureFile> File;
    std::shared_ptr<RenderTexture> Texture;
};

void FromJson(const Json& json, Sprite& sprite);

}  // namespace romp

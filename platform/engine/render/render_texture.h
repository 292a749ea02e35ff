#pragma once

#include <memory>

namespace romp {

/// A picture that a camera draws and a screen shows. Its pixels live in the renderer for as long as it does, so it is
/// always owned by a shared_ptr.
struct RenderTexture : std::enable_shared_from_this<RenderTexture> {
    RenderTexture(int width, int height) : Width(width), Height(height) {}

    const int Width;
    const int Height;
};

}  // namespace romp

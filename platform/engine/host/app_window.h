#pragma once

#include <memory>
#include <string>

#include "platform/engine/scene/geometry.h"

struct SDL_Window;

namespace romp {

/// The app's window, with an OpenGL ES 3 context that is current for as long as it lives. Its
/// framebuffer has colour only: the renderer draws in its own and copies the result.
class AppWindow {
public:
    /// Throws `std::runtime_error`, worded for the player, when there is no display or no OpenGL ES 3.
    AppWindow(const std::string& title, Vector2 size);

    Vector2 SizeInPixels() const;
    /// Mouse positions come in these; on a dense screen one is more than a pixel.
    Vector2 SizeInPoints() const;

    void Present();

    void SetPointerLocked(bool locked);
    void SetEnteringText(bool entering);
    void SetKeepAwake(bool keepAwake);

private:
    /// Keeps SDL started.
    struct VideoSystem {
        VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool pointerLocked = false;
};

}  // namespace romp

#pragma once

struct SDL_Window;

namespace romp {

/// An OpenGL ES 3 context that needs no display, current for as long as this object lives. For tools and tests, which
/// draw into a GlFramebuffer and read it back.
class OffscreenContext {
public:
    /// Throws std::runtime_error when the machine cannot give one.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace romp

#include "platform/engine/host/app_window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/engine/host/muted_standard_error.h"

namespace romp {
namespace {

constexpr int SmallestWidth = 800;
constexpr int SmallestHeight = 450;

[[noreturn]] void FailForNoDisplay(std::string_view reason) {
    throw std::runtime_error(fmt::format("No display was found ({}). Start the game from a desktop session.", reason));
}

/// The asked size, shrunk with its shape kept until it fits the first display's free area, but never below the
/// smallest window: a window that opens past the screen's edges hides its own buttons.
glm::ivec2 FittedToDisplay(Vector2 size) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return glm::ivec2{size};
    const float scale = std::min({1.0f, static_cast<float>(usable.w) / size.x, static_cast<float>(usable.h) / size.y});
    return glm::max(glm::ivec2{size * scale}, glm::ivec2{SmallestWidth, SmallestHeight});
}

Vector2 Measure(SDL_Window* window, void (*getSize)(SDL_Window*, int*, int*)) {
    glm::ivec2 size{};
    getSize(window, &size.x, &size.y);
    return glm::max(Vector2{size}, 1.0f);
}

}  // namespace

AppWindow::VideoSystem::VideoSystem() {
    // The mouse and the fingers are told apart, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (const MutedStandardError muted; SDL_Init(SDL_INIT_VIDEO) != 0) FailForNoDisplay(SDL_GetError());

    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_Quit();
        FailForNoDisplay("neither X11 nor Wayland answers");
    }
    // The game is playable without a gamepad, so a failure here is no reason to stop.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

AppWindow::VideoSystem::~VideoSystem() { SDL_Quit(); }

AppWindow::AppWindow(const std::string& title, Vector2 size)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 opening = FittedToDisplay(size);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opening.x, opening.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        throw std::runtime_error(
            fmt::format("OpenGL ES 3.0 is not available ({}). Check the graphics driver.", SDL_GetError()));

    SDL_SetWindowMinimumSize(window.get(), SmallestWidth, SmallestHeight);
    SDL_GL_SetSwapInterval(1);
}

Vector2 AppWindow::SizeInPixels() const { return Measure(window.get(), SDL_GL_GetDrawableSize); }

Vector2 AppWindow::SizeInPoints() const { return Measure(window.get(), SDL_GetWindowSize); }

void AppWindow::Present() { SDL_GL_SwapWindow(window.get()); }

void AppWindow::SetPointerLocked(bool locked) {
    if (std::exchange(pointerLocked, locked) != locked) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

void AppWindow::SetEnteringText(bool entering) {
    if (entering != (SDL_IsTextInputActive() == SDL_TRUE)) (entering ? SDL_StartTextInput : SDL_StopTextInput)();
}

void AppWindow::SetKeepAwake(bool keepAwake) { (keepAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)(); }

}  // namespace romp

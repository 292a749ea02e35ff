/*
 * Opens a hidden window with SDL's offscreen driver, only to have something to create the context
 * for. The attributes have to be set before the window is made.
 */
#include "platform/engine/render/gl/offscreen_context.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace romp {

OffscreenContext::OffscreenContext() {
    if (SDL_VideoInit("offscreen") == 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    if (window) context = SDL_GL_CreateContext(window);
    if (context) return;

    // Copied first, since the calls in Close may replace SDL's message. Close is called by hand
    // because a constructor that throws gets no destructor call.
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error("cannot create an OpenGL ES 3 context: " + reason);
}

OffscreenContext::~OffscreenContext() { Close(); }

void OffscreenContext::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_VideoQuit();
}

}  // namespace romp

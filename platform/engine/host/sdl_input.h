#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/input/input_event.h"

union SDL_Event;

namespace romp {

class AppWindow;

/// Turns SDL's events into the engine's.
class SdlInput {
public:
    explicit SdlInput(const AppWindow& window) : window(window) {}

    /// None for what the game does not read.
    std::optional<InputEvent> Translate(const SDL_Event& event);

private:
    InputEvent TranslateMotion(const SDL_Event& event) const;
    InputEvent TranslateTouch(const SDL_Event& event, TouchPhase phase);

    const AppWindow& window;
    /// SDL's id of the finger that holds each of our small numbers.
    std::vector<std::optional<std::int64_t>> fingers;
};

}  // namespace romp

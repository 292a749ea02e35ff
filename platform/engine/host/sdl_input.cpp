/*
 * Translates SDL events into engine input events. Keys and buttons go through lookup tables, while
 * pointer and touch positions are turned into pixels counted from the bottom left, where SDL
 * counts from the top. The one thing remembered between events is which finger holds which number;
 * anything without a translation gives nullopt.
 */
#include "platform/engine/host/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <span>

#include "platform/engine/host/app_window.h"

namespace romp {
namespace {

struct Binding {
    int Code;
    Key Meaning;
};

// Scancodes stand for places on the keyboard, so W, A, S and D keep their positions on other
// layouts. Several codes may share a meaning, but a code should appear once, since the search
// stops at the first match.
constexpr Binding Keyboard[] = {
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
};

constexpr Binding Mouse[] = {{SDL_BUTTON_LEFT, Key::MouseLeft}, {SDL_BUTTON_RIGHT, Key::MouseRight}};

// The directional pad reports the same keys as the arrows, so game code need not tell them apart.
constexpr Binding Gamepad[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadSouth},
    {SDL_CONTROLLER_BUTTON_B, Key::PadEast},
    {SDL_CONTROLLER_BUTTON_X, Key::PadWest},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadNorth},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadShoulderLeft},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadShoulderRight},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
};

// Serves both press and release, told apart by the state. SDL's key repeats pass through as
// further presses, which InputState counts as typing but not as a new press.
std::optional<InputEvent> TranslateKey(std::span<const Binding> bindings, int code, Uint8 state) {
    const auto binding = std::ranges::find(bindings, code, &Binding::Code);
    if (binding == bindings.end()) return std::nullopt;
    return KeyEvent{binding->Meaning, state == SDL_PRESSED};
}

std::optional<InputEvent> TranslateAxis(const SDL_ControllerAxisEvent& event) {
    // Scales SDL's 16-bit reading to a fraction: 16384 of 32767 gives about 0.5.
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return PadAxisEvent{PadAxis::LeftX, value};
        // SDL's vertical axes grow downwards, so a stick pushed fully up reads -32767 and becomes
        // 1.
        case SDL_CONTROLLER_AXIS_LEFTY: return PadAxisEvent{PadAxis::LeftY, -value};
        case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxisEvent{PadAxis::RightX, value};
        case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxisEvent{PadAxis::RightY, -value};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(Keyboard, event.key.keysym.scancode, event.key.state);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TranslateKey(Mouse, event.button.button, event.button.state);
        case SDL_MOUSEMOTION: return TranslateMotion(event);
        case SDL_MOUSEWHEEL: return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN: return TranslateTouch(event, TouchPhase::Began);
        case SDL_FINGERMOTION: return TranslateTouch(event, TouchPhase::Moved);
        case SDL_FINGERUP: return TranslateTouch(event, TouchPhase::Ended);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return TranslateKey(Gamepad, event.cbutton.button, event.cbutton.state);
        case SDL_CONTROLLERAXISMOTION: return TranslateAxis(event.caxis);
        default: return std::nullopt;
    }
}

InputEvent SdlInput::TranslateMotion(const SDL_Event& event) const {
    const Vector2 points = window.SizeInPoints();
    // Pixels per point: 2 for a window of 1600 by 900 points drawn at 3200 by 1800 pixels.
    const Vector2 scale = window.SizeInPixels() / points;
    const SDL_MouseMotionEvent& motion = event.motion;
    // The last row of points becomes 0, hence the -1: in a window 900 points high at scale 2, y 0
    // becomes 899 and then 1798. The movement has no origin, so it only changes sign.
    return MouseMoveEvent{Vector2{motion.x, points.y - 1 - static_cast<float>(motion.y)} * scale,
                          Vector2{motion.xrel, -motion.yrel} * scale};
}

InputEvent SdlInput::TranslateTouch(const SDL_Event& event, TouchPhase phase) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Looks for the number this finger already holds, then for a free one, and only then adds one.
    // With 0 and 1 held, lifting 0 and landing a new finger gives the newcomer 0, while 1 keeps
    // its number. Numbers stay small because the list grows only when all are taken.
    auto finger = std::ranges::find(fingers, std::optional<std::int64_t>{touch.fingerId});
    if (finger == fingers.end()) finger = std::ranges::find(fingers, std::optional<std::int64_t>{});
    if (finger == fingers.end()) finger = fingers.emplace(finger);

    *finger = phase == TouchPhase::Ended ? std::nullopt : std::optional{touch.fingerId};
    // SDL gives touches as fractions of the window: 0.25 from the top of 1800 pixels becomes 1350
    // from the bottom. The number is the slot's index, which is still known here after an ended
    // touch has freed the slot.
    return TouchEvent{static_cast<int>(finger - fingers.begin()), phase,
                      Vector2{touch.x, 1 - touch.y} * window.SizeInPixels()};
}

}  // namespace romp

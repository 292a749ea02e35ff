#pragma once

#include <string>
#include <variant>

#include "platform/base/enums.h"
#include "platform/engine/scene/geometry.h"

namespace romp {

/// The keys and buttons that the game reads. Letters name the key's place on a US keyboard.
enum class Key {
    W,
    A,
    S,
    D,
    Up,
    Down,
    Left,
    Right,
    Space,
    Shift,
    Escape,
    Enter,
    Backspace,
    Delete,
    Home,
    End,
    MouseLeft,
    MouseRight,
    PadSouth,
    PadEast,
    PadWest,
    PadNorth,
    PadShoulderLeft,
    PadShoulderRight,
    PadStart,
    Count,
};
ROMP_ENUM(Key, W, A, S, D, Up, Down, Left, Right, Space, Shift, Escape, Enter, Backspace, Delete, Home, End, MouseLeft,
          MouseRight, PadSouth, PadEast, PadWest, PadNorth, PadShoulderLeft, PadShoulderRight, PadStart)

enum class PadAxis { LeftX, LeftY, RightX, RightY, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// What a device or a test can report. Positions are screen pixels from the bottom left corner.

struct KeyEvent {
    Key Which;
    bool Down;
};

struct MouseMoveEvent {
    Vector2 Position;
    Vector2 Delta;  ///< Also reported while the pointer is locked and its position stands still.
};

struct WheelEvent {
    Vector2 Notches;  ///< Positive to the right and away from the player.
};

struct TouchEvent {
    int Finger;  ///< 0 or more; the same from Began to Ended.
    TouchPhase Phase;
    Vector2 Position;
};

struct TextEvent {
    std::string Text;  ///< UTF-8.
};

struct PadAxisEvent {
    PadAxis Axis;
    float Value;  ///< -1 to 1, positive to the right and up.
};

using InputEvent = std::variant<KeyEvent, MouseMoveEvent, WheelEvent, TouchEvent, TextEvent, PadAxisEvent>;

}  // namespace romp

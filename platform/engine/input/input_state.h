#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/input/input_event.h"

namespace romp {

/// A finger on the screen, as of this frame. It is listed for a last time with Ended or Canceled.
struct Touch {
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{0};
    Vector2 Delta{0};  ///< Since the previous frame.

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// What the player is doing in this frame. A press is never lost, however brief: it is seen as held
/// for at least one frame, and its release in a later one.
class InputState {
public:
    bool IsHeld(Key key) const { return held[Index(key)]; }
    bool WasPressed(Key key) const { return pressed[Index(key)]; }
    bool WasReleased(Key key) const { return released[Index(key)]; }
    /// Pressed, or held long enough for the keyboard to repeat it: for editing text.
    bool WasTyped(Key key) const { return typed[Index(key)]; }

    /// Oldest first. The mouse is not a touch.
    std::span<const Touch> Touches() const { return touches; }
    const Touch* FindTouch(int finger) const;

    Vector2 MousePosition() const { return mousePosition; }
    Vector2 MouseDelta() const { return mouseDelta; }
    Vector2 Wheel() const { return wheel; }

    /// True in the frame in which everything was let go because focus was lost: no release is a click.
    bool WasInterrupted() const { return interrupted; }

    /// Gamepad sticks, of length 0 to 1, with the slack at the centre taken out.
    Vector2 LeftStick() const;
    Vector2 RightStick() const;

    /// "Horizontal" and "Vertical" follow WASD, the arrows and the left stick, from -1 to 1. Any axis
    /// also holds what was fed to it in this frame.
    float Axis(std::string_view name) const;
    void FeedAxis(std::string_view name, float amount);

    /// The UTF-8 text entered in this frame; empty unless text entry is on.
    const std::string& EnteredText() const { return enteredText; }
    bool IsEnteringText() const { return enteringText; }
    /// On a phone this shows the keyboard.
    void SetEnteringText(bool entering) { enteringText = entering; }

    /// A locked pointer is hidden and stays in place, and reports only MouseDelta.
    bool IsPointerLocked() const { return pointerLocked; }
    void SetPointerLocked(bool locked) { pointerLocked = locked; }

    /// Queues an event for the next frame.
    void Post(InputEvent event) { queue.push_back(std::move(event)); }

    /// Drops the queued events, and makes the next frame release every key, touch and stick.
    void Interrupt();

    /// Called by the engine: takes in the queued events.
    void BeginFrame();

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    void ForgetLastFrame();
    void ReleaseAll();
    Vector2 Stick(PadAxis x, PadAxis y) const;

    // Each returns false for an event that must wait for the next frame, lest it hide an earlier one.
    bool Take(const KeyEvent& event);
    bool Take(const MouseMoveEvent& event);
    bool Take(const WheelEvent& event);
    bool Take(const TouchEvent& event);
    bool Take(const TextEvent& event);
    bool Take(const PadAxisEvent& event);

    std::deque<InputEvent> queue;
    Keys held, pressed, released, typed;
    std::vector<Touch> touches;
    Vector2 mousePosition{0}, mouseDelta{0}, wheel{0};
    std::array<float, static_cast<std::size_t>(PadAxis::Count)> padAxes{};
    std::map<std::string, float, std::less<>> fedAxes;
    std::string enteredText;
    bool enteringText = false;
    bool pointerLocked = false;
    bool interruptPending = false;
    bool interrupted = false;
};

/// The current engine's input.
InputState& UserInput();

}  // namespace romp

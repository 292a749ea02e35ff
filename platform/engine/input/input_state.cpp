/*
 * Turns a queue of input events into a state that holds still for one frame. BeginFrame clears
 * what belonged to the last frame and then feeds queued events to the Take overloads until one
 * returns false. The refused event stays at the front and holds back those behind it, so the order
 * is kept and quick changes are spread over several frames.
 */
#include "platform/engine/input/input_state.h"

#include <algorithm>
#include <utility>

namespace romp {

const Touch* InputState::FindTouch(int finger) const {
    const auto touch = std::ranges::find(touches, finger, &Touch::Finger);
    return touch == touches.end() ? nullptr : &*touch;
}

Vector2 InputState::LeftStick() const { return Stick(PadAxis::LeftX, PadAxis::LeftY); }

Vector2 InputState::RightStick() const { return Stick(PadAxis::RightX, PadAxis::RightY); }

Vector2 InputState::Stick(PadAxis x, PadAxis y) const {
    constexpr float Slack = 0.2f;
    const Vector2 tilt{padAxes[static_cast<std::size_t>(x)], padAxes[static_cast<std::size_t>(y)]};
    const float length = glm::length(tilt);
    // Stretches the range beyond the slack back to 0 to 1, so the stick does not jump at its edge:
    // a tilt of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The early zero also avoids dividing by a length
    // of 0.
    return length <= Slack ? Vector2{0} : tilt / length * std::min((length - Slack) / (1 - Slack), 1.0f);
}

float InputState::Axis(std::string_view name) const {
    const auto either = [this](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.0f : 0.0f; };
    float devices = 0;
    if (name == "Horizontal") devices = either(Key::D, Key::Right) - either(Key::A, Key::Left) + LeftStick().x;
    if (name == "Vertical") devices = either(Key::W, Key::Up) - either(Key::S, Key::Down) + LeftStick().y;

    const auto fed = fedAxes.find(name);
    // Only the devices are clamped: D held with the stick at 0.5 gives 1, and a fed 0.5 then makes
    // 1.5. An unknown name yields just what was fed to it.
    return std::clamp(devices, -1.0f, 1.0f) + (fed == fedAxes.end() ? 0 : fed->second);
}

// Amounts add up until the next BeginFrame sets them back to 0.
void InputState::FeedAxis(std::string_view name, float amount) { fedAxes[std::string{name}] += amount; }

void InputState::Interrupt() {
    queue.clear();
    interruptPending = true;
}

void InputState::BeginFrame() {
    ForgetLastFrame();
    interrupted = std::exchange(interruptPending, false);
    // A frame that starts with an interrupt takes no events; those posted since then wait for the
    // next one.
    if (interrupted) return ReleaseAll();

    while (!queue.empty() && std::visit([this](const auto& event) { return Take(event); }, queue.front()))
        queue.pop_front();
}

void InputState::ForgetLastFrame() {
    pressed = released = typed = {};
    mouseDelta = wheel = Vector2{0};
    enteredText.clear();
    for (auto& [name, amount] : fedAxes) amount = 0;

    // Must come before the loop below, which would turn finished touches into stationary ones.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = Vector2{0};
    }
}

void InputState::ReleaseAll() {
    // Everything held reads as released for this one frame, and cancelled touches likewise stay
    // visible until the next.
    released = std::exchange(held, {});
    for (Touch& touch : touches) touch.Phase = TouchPhase::Canceled;
    padAxes = {};
}

bool InputState::Take(const KeyEvent& event) {
    const std::size_t key = Index(event.Which);
    // Allows one change per key and frame. Down, up and down again queued together are seen as a
    // press, a release and a press in three successive frames, so a quick tap is not lost.
    if (pressed[key] || released[key]) return false;

    // A repeated Down on a held key sets typed but not pressed, so text editing sees repeats and
    // game actions do not.
    if (event.Down != held[key]) (event.Down ? pressed : released).set(key);
    if (event.Down) typed.set(key);
    held[key] = event.Down;
    return true;
}

bool InputState::Take(const MouseMoveEvent& event) {
    // A click must be seen where it happened.
    if (!pointerLocked && (WasPressed(Key::MouseLeft) || WasReleased(Key::MouseLeft))) return false;

    if (!pointerLocked) mousePosition = event.Position;
    mouseDelta += event.Delta;
    return true;
}

bool InputState::Take(const WheelEvent& event) {
    wheel += event.Notches;
    return true;
}

bool InputState::Take(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches, event.Finger, &Touch::Finger);
    if (touch == touches.end()) {
        // A finger that was cancelled while it stayed on the glass is ignored until it lands again.
        if (event.Phase == TouchPhase::Began) touches.push_back({event.Finger, TouchPhase::Began, event.Position});
        return true;
    }
    // A touch that began or finished in this frame keeps that phase until the next, so later
    // events of the finger wait.
    if (touch->Phase == TouchPhase::Began || touch->IsOver()) return false;

    // Several moves in one frame add up, while Position keeps the latest.
    touch->Delta += event.Position - touch->Position;
    touch->Position = event.Position;
    touch->Phase = event.Phase;
    return true;
}

bool InputState::Take(const TextEvent& event) {
    // Text that nobody asked for is dropped, not left to block the queue.
    if (!enteringText) return true;
    // A frame's text is entered before its keys are obeyed, so what follows a Backspace waits for the next frame.
    if (typed.any()) return false;
    enteredText += event.Text;
    return true;
}

bool InputState::Take(const PadAxisEvent& event) {
    // The stick is a level, not a step, so the last value of a frame wins and stays until another
    // arrives or input is interrupted.
    padAxes[static_cast<std::size_t>(event.Axis)] = event.Value;
    return true;
}

}  // namespace romp

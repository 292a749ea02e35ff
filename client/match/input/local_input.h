#pragma once

#include "client/match/input/inactivity_tracker.h"
#include "platform/engine/ui/touch/touch_controls.h"

namespace romp {

struct InputRequest;

/// Answers the simulation's request for each tick's input from the touch controls, the keys and the gamepad. Online it
/// disconnects a player who stays idle.
class LocalInput final : public Component {
public:
    ROMP_FIELDS(touchControls, inactivityTracker)

    /// The level direction, of length 1 or 0, that is `x` to the main camera's right and `y` ahead of it.
    static Vector3 ProcessInput(float x, float y);

    const TouchControls& Controls() const { return *touchControls; }

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void PollInput(InputRequest& request);
    static void OnPlayerAwayFromKeyboard();

    Ref<TouchControls> touchControls;
    Ref<InactivityTracker> inactivityTracker;
    bool wasPolled = false;     ///< In this frame.
    bool unpolledJump = false;  ///< Held in a frame that ran no tick, so that the next tick must still see it.
};

}  // namespace romp

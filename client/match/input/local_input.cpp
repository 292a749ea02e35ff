/*
 * Answers each poll of the simulation with buttons and a direction, made from the touch controls,
 * the axes and the camera's heading. Update and PollInput share two flags, which carry a jump from
 * a frame without a tick to the next poll. With a connected client, a move or a button also resets
 * the inactivity tracker, whose limit ends the connection.
 */
#include "client/match/input/local_input.h"

#include "client/front_end/menu/ui_main.h"
#include "client/match/windows/match_windows.h"
#include "platform/engine/input/input_state.h"
#include "platform/engine/render/camera/camera.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/views/fixed_conversions.h"
#include "platform/views/sim_host.h"
#include "simulation/model/input.h"

namespace romp {

Vector3 LocalInput::ProcessInput(float x, float y) {
    const Camera* camera = Camera::Main();
    if (!camera) return Vector3{0};
    // Flattening takes the camera's pitch out. The outer call evens out the length: x = 1 and y =
    // 1 sum to about 1.41 and come back as 1, and so does a stick pushed halfway.
    const Transform& eye = camera->GetTransform();
    return DirectionOf(DirectionOf(Flattened(eye.Forward())) * y + DirectionOf(Flattened(eye.Right())) * x);
}

void LocalInput::OnCreate() {
    if (!touchControls) touchControls = Scenes().Find<TouchControls>();
    if (!UIMain::ConnectedClient()) return;
    if (!inactivityTracker) inactivityTracker = Scenes().Find<InactivityTracker>();
    // Reached only with a connected client, so the tracker can be null elsewhere, and PollInput
    // tests for that.
    if (!inactivityTracker) inactivityTracker = Object().Add<InactivityTracker>();
    Listen(inactivityTracker->OnPlayerAwayFromKeyboard, &LocalInput::OnPlayerAwayFromKeyboard);
}

void LocalInput::Start() { Listen(DefaultRunner().OnPollInput, &LocalInput::PollInput); }

void LocalInput::Update() {
    // The exchange stands first so that the flag is cleared in every frame, whatever the later
    // tests say.
    if (!std::exchange(wasPolled, false) && DefaultRunner().HasGame() && touchControls->Jump()) unpolledJump = true;
}

void LocalInput::PollInput(InputRequest& request) {
    wasPolled = true;
    // A window covers the touch controls, and a key that is still held must not run the player off an edge behind it.
    if (IsMatchWindowOpen()) {
        // Forgets a jump from before the window opened, which would otherwise fire once it closes.
        unpolledJump = false;
        return request.SetInput(Input{});
    }
    InputButtons buttons{};
    // The exchange must come first here as well: behind a held jump button it would be skipped,
    // and the kept flag would cause another jump after the release.
    if (std::exchange(unpolledJump, false) || touchControls->Jump()) buttons |= InputButtons::Jump;
    if (touchControls->Sprint()) buttons |= InputButtons::Sprint;
    const Vector2 move = Vector2{UserInput().Axis("Horizontal"), UserInput().Axis("Vertical")} + touchControls->Move();

    if (inactivityTracker && (move != Vector2{0} || buttons != InputButtons{}))
        inactivityTracker->ResetInactivityTimer();
    request.SetInput(Input::Holding(buttons, ToFixed(ProcessInput(move.x, move.y)).XZ()));
}

void LocalInput::OnPlayerAwayFromKeyboard() {
    UserInput().SetPointerLocked(false);
    UIMain::Disconnect();
}

}  // namespace romp

/*
 * One flag says whether the fly-over is under way: PlayAnimation sets it, and a skip or the
 * timeline's end clears it, each raising its own event. Update polls for both while the flag is
 * set.
 */
#include "client/match/camera/camera_timeline_controller.h"

#include "platform/engine/input/input_state.h"

namespace romp {
namespace {

bool WantsToSkip(const InputState& input) {
    // Setting off counts, as a finger on the stick does: nobody should walk while the camera is elsewhere.
    const bool setsOff = input.Axis("Horizontal") != 0 || input.Axis("Vertical") != 0;
    return setsOff || !input.Touches().empty() || input.WasPressed(Key::MouseLeft) || input.WasPressed(Key::Space) ||
           input.WasPressed(Key::PadSouth);
}

}  // namespace

void CameraTimelineController::PlayAnimation() {
    playableDirector->Play();
    isAnimationPlaying = true;
    OnAnimationStarted.Raise();
}

void CameraTimelineController::StopAnimation() {
    playableDirector->Pause();
    // Cleared before the event is raised, so that a listener that plays the animation again does
    // not have its flag wiped.
    isAnimationPlaying = false;
    OnAnimationStopped.Raise();
}

void CameraTimelineController::AnimationEnded() {
    isAnimationPlaying = false;
    OnAnimationEnded.Raise();
}

void CameraTimelineController::Start() { playableDirector ? PlayAnimation() : AnimationEnded(); }

void CameraTimelineController::Update() {
    if (isAnimationPlaying && WantsToSkip(UserInput())) StopAnimation();
    // A skip on the line above has cleared the flag, so the paused timeline is not taken for one
    // that has ended.
    if (isAnimationPlaying && !playableDirector->IsPlaying()) AnimationEnded();
}

}  // namespace romp

#include "client/match/camera/camera_timeline_controller.h"

#include "platform/engine/input/input_state.h"

namespace romp {
namespace {

bool WantsToSkip(const InputState& input) {
    return !input.Touches().empty() || input.WasPressed(Key::MouseLeft) || input.WasPressed(Key::Space) ||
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
    if (isAnimationPlaying && !playableDirector->IsPlaying()) AnimationEnded();
}

}  // namespace romp

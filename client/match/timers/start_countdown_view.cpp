/*
 * Fades in a waiting notice once the camera timeline has ended or stopped, then shows each
 * starting timer tick as a flashing number and the last one as the go text. The first tick sets
 * isCountdown, which keeps a camera animation that ends later from bringing the notice back. The
 * handle in flash lets a new tick cut the previous flash short.
 */
#include "client/match/timers/start_countdown_view.h"

#include "client/match/camera/camera_timeline_controller.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/text/rich_text.h"
#include "platform/engine/tween/property_tweens.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/views/sim_events.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/globals.h"

namespace romp {
namespace {

constexpr float FadeSeconds = 0.2f;

}  // namespace

void StartCountdownView::OnCreate() {
    waitingForOtherPlayersLabel->Tint.A = 0;
    ListenToEvent(*this, &StartCountdownView::OnStartingTimerTick);
}

void StartCountdownView::Start() {
    // Without a timeline controller nothing here fades the waiting label in, but the countdown
    // works all the same.
    if (auto* timelineController = Scenes().Find<CameraTimelineController>()) {
        Listen(timelineController->OnAnimationEnded, &StartCountdownView::OnCameraAnimationEndedOrStopped);
        Listen(timelineController->OnAnimationStopped, &StartCountdownView::OnCameraAnimationEndedOrStopped);
    }
    goLabel->GetTransform().SetLocalScale(Vector3{0});
}

void StartCountdownView::OnCameraAnimationEndedOrStopped() {
    const SimFrame* frame = DefaultRunner().Verified();
    if (isCountdown || !frame || frame->PlayerCount() < 2) return;
    // Only the countdown takes the label away again, and only a level that waits for everyone counts down. Whoever
    // joins such a match once it is under way waits for nobody either.
    if (!GetGameInitData(*frame).WaitAllPlayersReady || MatchState(*frame) >= GameState::Running) return;
    PlayTween(*this, FadeTo(*waitingForOtherPlayersLabel, 1, FadeSeconds));
}

void StartCountdownView::OnStartingTimerTick(const EventOnStartingTimerTick& event) {
    isCountdown = true;
    PlayTween(*this, FadeTo(*waitingForOtherPlayersLabel, 0, FadeSeconds));
    // The old flash must stop before the scale is reset, or it would go on changing the scale and
    // alpha that the new flash animates.
    flash.Stop();
    goLabel->GetTransform().SetLocalScale(Vector3{0});
    // Zero stands for the start itself: 3, 2 and 1 appear as numbers, 0 as the go text.
    if (event.CurrentValue != 0) {
        goLabel->SetText(std::to_string(event.CurrentValue));
        AnimateCountdown();
    } else {
        goLabel->SetText(UpperCase(goText.Text()));
        AnimateLast();
    }
}

void StartCountdownView::AnimateCountdown() { flash = PlayTween(*this, Flash(1, 0.8f)); }

void StartCountdownView::AnimateLast() {
    // The object goes only after the whole last flash, 1.3 + 0.2 = 1.5 seconds.
    flash = PlayTween(*this, Flash(1.2f, 1.3f).Then([this] { Object().Destroy(); }));
}

// Grows and fades the label in, holds it, then shrinks and fades it out. The wait runs alongside
// the growth, so seconds includes the 0.3 of the growth: Flash(1, 0.8f) takes 0.8 + 0.2 = 1 second
// in all.
Tween StartCountdownView::Flash(float scale, float seconds) const {
    Transform& transform = goLabel->GetTransform();
    return Tween::Sequence({
        Tween::Together(
            {ScaleTo(transform, Vector3{scale}, 0.3f, Ease::OutBack), FadeTo(*goLabel, 1, 0.1f), Tween::Wait(seconds)}),
        Tween::Together({ScaleTo(transform, Vector3{0}, FadeSeconds, Ease::OutSine), FadeTo(*goLabel, 0, FadeSeconds)}),
    });
}

}  // namespace romp

/*
 * Runs the tutorial's hand gestures. TutorialHint starts, loops and stops the tween, and the
 * derived classes supply one round of it through BeginGesture.
 */
#include "client/match/tutorial/tutorial_hints.h"

#include "platform/engine/tween/property_tweens.h"

namespace romp {

void TutorialHand::SetPressState(bool pressed) {
    hand->SetActive(!pressed);
    handPressed->SetActive(pressed);
}

void TutorialHint::Activate() {
    ToggleVisibility(true);
    // BeginGesture resets the hand, so a loop still running has to end first, or two tweens would
    // drive the same hand.
    animation.Stop();
    animation = PlayTween(*hand, BeginGesture().Repeated(Tween::Forever));
}

void TutorialHint::Deactivate() {
    ToggleVisibility(false);
    animation.Stop();
}

void TutorialHint::TurnActivity(bool active) {
    if (!active) return Deactivate();
    if (!animation.IsRunning()) Activate();
}

Tween TutorialHint::Press(bool pressed) const {
    // The call is deferred until the sequence reaches this step; setting the picture directly
    // would do so while the sequence is still being built.
    return Tween::Call([this, pressed] { hand->SetPressState(pressed); });
}

Tween PlayerMoveTutorialView::BeginGesture() {
    Transform& transform = hand->GetTransform();
    transform.SetLocalPosition({startPoint, 0});
    hand->SetPressState(true);
    // A round ends as it began, at startPoint and pressed, so the repeats join without a jump.
    // With the default durations it lasts 2 + 1 = 3 seconds.
    return Tween::Sequence({MoveLocallyTo(transform, {endPoint, 0}, moveDuration, Ease::InOutSine), Press(false),
                            MoveLocallyTo(transform, {startPoint, 0}, backDuration, Ease::InOutSine), Press(true)});
}

Tween ButtonTutorialView::BeginGesture() {
    hand->SetPressState(false);
    return Tween::Sequence({Tween::Wait(unpressedDuration), Press(true), Tween::Wait(pressDuration), Press(false)});
}

}  // namespace romp

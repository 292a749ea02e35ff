#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/tween/tween.h"

namespace romp {

/// The hand that shows what to do, in one of its two pictures.
class TutorialHand final : public Component {
public:
    void SetPressState(bool pressed);

    ROMP_FIELDS(hand, handPressed)

private:
    Ref<SceneObject> hand;
    Ref<SceneObject> handPressed;
};

/// A hand that repeats one gesture for as long as the hint is active.
class TutorialHint : public Component {
public:
    void Activate();
    void Deactivate();
    void ToggleVisibility(bool visible) { Object().SetActive(visible); }
    /// A gesture that is already under way goes on undisturbed.
    void TurnActivity(bool active);

    ROMP_FIELDS(hand)

protected:
    /// Puts the hand where the gesture begins, and gives one round of it.
    virtual Tween BeginGesture() = 0;
    Tween Press(bool pressed) const;

    Ref<TutorialHand> hand;

private:
    TweenHandle animation;
};

/// Drags between two points, given in canvas units from the hand's place in the layout.
class PlayerMoveTutorialView : public TutorialHint {
public:
    ROMP_DERIVED_FIELDS(TutorialHint, startPoint, endPoint, moveDuration, backDuration)

private:
    Tween BeginGesture() override;

    Vector2 startPoint{0};
    Vector2 endPoint{0};
    float moveDuration = 2;
    float backDuration = 1;
};

/// The drag that turns the camera.
class PlayerTurnTutorialView final : public PlayerMoveTutorialView {};

/// Presses a button now and then.
class ButtonTutorialView : public TutorialHint {
public:
    ROMP_DERIVED_FIELDS(TutorialHint, unpressedDuration, pressDuration)

private:
    Tween BeginGesture() override;

    float unpressedDuration = 2;
    float pressDuration = 1;
};

/// The press of the jump button.
class PlayerJumpTutorialView final : public ButtonTutorialView {};

/// The press of the sprint button.
class PlayerSprintTutorialView final : public ButtonTutorialView {};

}  // namespace romp

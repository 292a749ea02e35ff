#pragma once

#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/graphics/label.h"
#include "simulation/model/events.h"

namespace romp {

/// Says that the match waits for the other players, then counts down to its start and destroys its own object.
class StartCountdownView final : public Component {
public:
    ROMP_FIELDS(goLabel, waitingForOtherPlayersLabel, goText)

private:
    void OnCreate() override;
    void Start() override;
    void OnCameraAnimationEndedOrStopped();
    void OnStartingTimerTick(const EventOnStartingTimerTick& event);
    void AnimateCountdown();
    void AnimateLast();
    Tween Flash(float scale, float seconds) const;

    Ref<Label> goLabel;
    Ref<Label> waitingForOtherPlayersLabel;
    LocalizedString goText;
    bool isCountdown = false;
    TweenHandle flash;
};

}  // namespace romp

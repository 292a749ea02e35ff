#pragma once

#include "platform/engine/scene/component.h"

namespace romp {

/// Counts the seconds since the player last did anything.
class InactivityTracker final : public Component {
public:
    /// Raised at the limit, after which the count starts again.
    ObserverList<> OnPlayerAwayFromKeyboard;

    ROMP_FIELDS(maxInactivityTime)

    void ResetInactivityTimer() { inactivityTimer = 0; }

private:
    void Update() override {
        inactivityTimer += FrameTime().Delta;
        if (inactivityTimer < maxInactivityTime) return;
        OnPlayerAwayFromKeyboard.Raise();
        ResetInactivityTimer();
    }

    float maxInactivityTime = 180;
    float inactivityTimer = 0;
};

}  // namespace romp

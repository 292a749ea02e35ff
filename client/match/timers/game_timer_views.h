#pragma once

#include "platform/engine/ui/graphics/label.h"
#include "simulation/model/events.h"

namespace romp {

class SimFrame;

/// Shows the time left in the match, as the simulation announces it each second.
class GameTimerView final : public Component {
public:
    void UpdateView(const EventOnGameTimerTick& event);

    ROMP_FIELDS(textView, plate)

private:
    void Start() override;

    Ref<Label> textView;
    Ref<SceneObject> plate;  ///< Shown from the first announcement on, if the level has a duration. May be none.
};

/// Works the time left out from the verified frame, and leaves the room once the match has ended.
class GameTimerHud final : public Component {
public:
    ROMP_FIELDS(TimerText)

private:
    void Start() override { TimerText->SetText(""); }
    void Update() override;
    void UpdateTimer(const SimFrame& frame);

    Ref<Label> TimerText;
};

}  // namespace romp

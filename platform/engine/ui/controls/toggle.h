#pragma once

#include "platform/engine/ui/controls/button.h"

namespace romp {

/// A button that switches between on and off.
class Toggle final : public Button {
public:
    /// Assigning it tells nobody; SetOn does.
    bool IsOn = false;
    SceneEvent<bool> OnValueChanged;
    /// Shown only while on; may be none.
    Ref<SceneObject> Mark;
    /// Slides KnobTravel to the right while on; may be none.
    Ref<Widget> Knob;
    float KnobTravel = 0;

    ROMP_DERIVED_FIELDS(Button, IsOn, OnValueChanged, Mark, Knob, KnobTravel)

    void SetOn(bool on);
    void Prepare() override;

private:
    void Act() override;
    void Update() override;

    float slideLeft = 0;  ///< The share of the knob's way that it has still to go.
};

}  // namespace romp

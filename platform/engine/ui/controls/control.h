#pragma once

#include "platform/engine/scene/scene_event.h"
#include "platform/engine/ui/pointer_handler.h"

namespace romp {

/// Base of what the player operates. The whole of its widget takes presses.
class Control : public PointerHandler {
public:
    /// While false it is greyed, and ignores the player, but still stops presses.
    bool Interactable = true;

    ROMP_FIELDS(Interactable)

    void Adjust(Placement& placement) const override { placement.Greyed |= !Interactable; }

protected:
    /// Moves the face of the Panel on this object towards being down or up; call it in every frame.
    void AnimatePress(bool down);
};

}  // namespace romp

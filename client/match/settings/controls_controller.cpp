/*
 * Fills in look areas that were not assigned, then scales one setting into a sensitivity per axis.
 */
#include "client/match/settings/controls_controller.h"

namespace romp {

void ControlsController::OnCreate() {
    for (LookArea* area : Object().SceneRoot().FindAllBelow<LookArea>()) {
        Ref<LookArea>& role = area->FollowsDevices ? dragArea : touchPad;
        // An assigned area stays, and otherwise the first one found wins.
        if (!role) role = area;
    }
}

void ControlsController::SetSensitivity(float value) {
    // With the default fields, a value of 1 gives 0.2 across and -0.1 up.
    const Vector2 signs{invertX ? -1 : 1, invertY ? -1 : 1};
    touchPad->Sensitivity = dragArea->Sensitivity = signs * sensitivityMultiplier * Vector2{value, yToXRatio * value};
}

}  // namespace romp

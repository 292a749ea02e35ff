/*
 * Feeds the locked mouse and right stick to the axes that drags use.
 */
#include "platform/engine/ui/touch/look_area.h"

#include "platform/engine/input/input_state.h"

namespace romp {
namespace {

constexpr float StickUnitsPerSecond = 900;

}  // namespace

void LookArea::Update() {
    if (!FollowsDevices) return;
    if (UserInput().IsPointerLocked()) Feed(UserInput().MouseDelta());
    // A stick gives a rate, hence the frame time: 1 held for 0.02 s feeds 18 units before
    // Sensitivity.
    Feed(UserInput().RightStick() * StickUnitsPerSecond * FrameTime().Delta);
}

void LookArea::Feed(Vector2 units) const {
    UserInput().FeedAxis("Mouse X", units.x * Sensitivity.x);
    UserInput().FeedAxis("Mouse Y", units.y * Sensitivity.y);
}

}  // namespace romp

/*
 * Combines the touch flag with a fresh poll of Keys, both ignored unless running and Interactable.
 */
#include "platform/engine/ui/touch/hold_button.h"

#include <algorithm>

#include "platform/engine/input/input_state.h"

namespace romp {

bool HoldButton::IsHeld() const {
    return IsRunning() && Interactable &&
           (touched || std::ranges::any_of(Keys, [](Key key) { return UserInput().IsHeld(key); }));
}

}  // namespace romp

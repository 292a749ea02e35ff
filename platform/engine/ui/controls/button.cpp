/*
 * Passes a click on in a fixed order, OnAnyClick, Act, then OnClick, so OnClick's listeners find
 * Act's work already done.
 */
#include "platform/engine/ui/controls/button.h"

#include <algorithm>

#include "platform/engine/input/input_state.h"

namespace romp {

void Button::OnPointerClick() {
    OnAnyClick().Raise(*this);
    if (!Interactable) return;
    Act();
    OnClick.Raise();
}

bool Button::WasShortcutPressed() const {
    return std::ranges::any_of(Shortcuts, [](Key key) { return UserInput().WasPressed(key); });
}

}  // namespace romp

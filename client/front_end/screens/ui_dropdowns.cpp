/*
 * Adjusts a dropdown's options: which can be chosen, set at each click, and the colour of their
 * labels.
 */
#include "client/front_end/screens/ui_dropdowns.h"

#include <algorithm>

#include "platform/engine/ui/controls/dropdown.h"

namespace romp {

void UIDropdownToggle::OnCreate() {
    const Ref<Dropdown> dropdown = Object().Find<Dropdown>();
    Listen(dropdown->OnClick, [this, dropdown] {
        int index = 0;
        // Options not listed are enabled again, so indices removed since the last opening take
        // effect.
        for (const Ref<Toggle>& option : dropdown->OptionToggles())
            option->Interactable = std::ranges::count(DisabledIndices, index++) == 0;
    });
}

void UIDropdownItemSelectionColor::Prepare() {
    const Toggle* option = Object().Find<Toggle>();
    if (Text) Text->Tint = option && option->IsOn ? TextSelected : TextDefault;
}

}  // namespace romp

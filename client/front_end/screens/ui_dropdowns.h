#pragma once

#include <vector>

#include "platform/engine/ui/graphics/label.h"

namespace romp {

/// Greys out some options of the Dropdown on its object, each time the list opens.
class UIDropdownToggle final : public Component {
public:
    std::vector<int> DisabledIndices;

    ROMP_FIELDS(DisabledIndices)

private:
    void OnCreate() override;
};

/// Colours the label of a dropdown's option by whether the Toggle on its object is the selected one.
class UIDropdownItemSelectionColor final : public UiElement {
public:
    ThemeColor TextDefault;
    ThemeColor TextSelected;
    Ref<Label> Text;

    ROMP_FIELDS(TextDefault, TextSelected, Text)

    void Prepare() override;
};

}  // namespace romp

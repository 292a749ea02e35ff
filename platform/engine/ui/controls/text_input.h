#pragma once

#include "platform/engine/ui/controls/control.h"
#include "platform/engine/ui/graphics/label.h"

namespace romp {

/// One line that the player can edit, from a click on it until Enter, Escape or a press elsewhere.
class TextInput final : public Control {
public:
    std::string Text;  ///< UTF-8, not markup.
    int CharacterLimit = 20;
    /// Aligned to the left.
    Ref<Label> Display;
    /// A child of the display, anchored to the left.
    Ref<Widget> Caret;

    ROMP_DERIVED_FIELDS(Control, Text, CharacterLimit, Display, Caret)

    bool IsEditing() const { return static_cast<bool>(pressElsewhere); }

    void Prepare() override;
    void OnPointerClick() override;

private:
    void Update() override;
    void OnDisable() override { EndEditing(); }
    void Edit();
    void EndEditing();

    Subscription pressElsewhere;
    std::size_t caret = 0;  ///< The characters before it.
    double lastKeyTime = 0;
};

}  // namespace romp

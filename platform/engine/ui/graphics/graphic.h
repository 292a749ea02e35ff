#pragma once

#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/theme.h"
#include "platform/engine/ui/ui_element.h"

namespace romp {

/// Base of what is seen: a Panel, Picture, FilledImage or Label. Disabling one hides it alone, not its children.
class Graphic : public UiElement {
public:
    ThemeColor Tint;
    /// Whether it stops the presses on it. At first only a Panel does.
    bool Blocking = false;

    ROMP_FIELDS(Tint, Blocking)

    bool BlocksPointer() const override { return Blocking; }
};

/// Changes the alpha of the graphic's Tint.
Tween FadeTo(Graphic& graphic, float alpha, float seconds, Ease ease = Ease::Linear);

}  // namespace romp

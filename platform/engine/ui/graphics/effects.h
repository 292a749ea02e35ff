#pragma once

#include "platform/engine/ui/theme.h"
#include "platform/engine/ui/ui_element.h"

namespace romp {

/// Hides, and keeps presses from, whatever of the widgets below it lies outside its own rectangle.
class Mask final : public UiElement {
public:
    Insets Inset;

    ROMP_FIELDS(Inset)

    void Adjust(Placement& placement) const override;
};

/// Fades its widget and all below it. At 0 they take no presses either.
class FadeGroup final : public UiElement {
public:
    float Alpha = 1;

    ROMP_FIELDS(Alpha)

    void Adjust(Placement& placement) const override { placement.Opacity *= Alpha; }
};

/// A highlight around its widget, which follows the corners of the Panel there.
class Outline final : public UiElement {
public:
    ThemeColor Tint;
    Vector2 Distance{5};

    ROMP_FIELDS(Tint, Distance)

    void Paint(Painter& painter, const Placement& placement) override;
};

}  // namespace romp

#pragma once

#include "platform/engine/ui/ui_element.h"

namespace romp {

/// The root of a screen. It covers the display, less the reserved strip, and is at least the theme's
/// ReferenceSize each way. Below another canvas it keeps its place there, but is sorted by itself and is not masked.
class Canvas final : public UiElement {
public:
    /// Higher lies on top; of equals, the one that was shown last.
    int SortOrder = 0;
    /// For what is shown in the reserved strip, or over it.
    bool CoversStrip = false;

    ROMP_FIELDS(SortOrder, CoversStrip)

    bool IsOutermost() const;
    void Adjust(Placement& placement) const override;

private:
    void OnEnable() override;
};

}  // namespace romp

#pragma once

#include "platform/engine/ui/layout/widget.h"

namespace romp {

enum class LayoutKind { Row, Column, Grid };
ROMP_ENUM(LayoutKind, Row, Column, Grid)

/// Lines up the active children of its object, from the left and from the top. Where a row or column is too
/// short, the children without a Size of their own give way.
class Layout final : public Component {
public:
    LayoutKind Kind = LayoutKind::Row;
    Vector2 Spacing{0};
    /// Where the children go when there is room to spare.
    Anchor Align = Anchor::Center;
    /// Of a grid. A width of 0 shares the whole width among the columns.
    Vector2 CellSize{0};
    /// Of a grid. 0 is as many as fit.
    int Columns = 0;

    ROMP_FIELDS(Kind, Spacing, Align, CellSize, Columns)

    void Validate(const Json& json) const;
};

}  // namespace romp

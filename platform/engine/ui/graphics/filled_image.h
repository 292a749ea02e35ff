#pragma once

#include "platform/engine/ui/graphics/graphic.h"

namespace romp {

enum class FillShape {
    Bar,   ///< From the left.
    Ring,  ///< Clockwise from the top.
};
ROMP_ENUM(FillShape, Bar, Ring)

/// A bar or ring of which only a share shows.
class FilledImage final : public Graphic {
public:
    FillShape Shape = FillShape::Bar;
    float FillAmount = 1;  ///< 0 to 1.
    float Thickness = 10;  ///< Of a ring.

    ROMP_DERIVED_FIELDS(Graphic, Shape, FillAmount, Thickness)

    void Paint(Painter& painter, const Placement& placement) override;
};

}  // namespace romp

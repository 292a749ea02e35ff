#pragma once

#include "platform/engine/ui/graphics/graphic.h"

namespace romp {

/// A rounded slab, from a flat backdrop to a thick toy button. All its shades follow from the Tint.
class Panel final : public Graphic {
public:
    Panel() { Blocking = true; }

    float Radius = 0;
    /// The height of the darker lower edge. Children are laid out on the face above it.
    float Edge = 0;
    float Border = 0;
    ThemeColor BorderColor = ThemeColor::Named("Ink");
    /// How far its soft shadow reaches.
    float Shadow = 0;
    /// 0 to 1: how much lighter the top of the face is.
    float Gloss = 0;

    ROMP_DERIVED_FIELDS(Graphic, Radius, Edge, Border, BorderColor, Shadow, Gloss)

    /// 0 to 1: how far the face is pushed down into the edge.
    float Pressed = 0;

    Insets ExtraPadding() const override { return {0, Sunk(), 0, Edge - Sunk()}; }
    void Paint(Painter& painter, const Placement& placement) override;

private:
    float Sunk() const;
};

}  // namespace romp

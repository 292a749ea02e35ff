#pragma once

#include "platform/engine/ui/draw/sprite.h"
#include "platform/engine/ui/graphics/graphic.h"

namespace romp {

enum class PictureScaling {
    Contain,  ///< All of it shows, as large as fits.
    Cover,    ///< It fills the widget and loses what sticks out.
};
ROMP_ENUM(PictureScaling, Contain, Cover)

/// An icon, a picture or what a camera sees, never stretched. It asks for no size of its own.
class Picture final : public Graphic {
public:
    romp::Sprite Sprite;
    PictureScaling Scaling = PictureScaling::Contain;
    float Radius = 0;

    ROMP_DERIVED_FIELDS(Graphic, Sprite, Scaling, Radius)

    /// What the whole of the sprite covers, in the widget's units.
    Rect SpriteArea() const;

    void Paint(Painter& painter, const Placement& placement) override;
};

}  // namespace romp

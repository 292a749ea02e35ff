#pragma once

#include "platform/base/enums.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/ui/draw/placement.h"
#include "platform/engine/ui/layout/insets.h"

namespace romp {

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ROMP_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

enum class FitContent { None, Width, Height, Both };
ROMP_ENUM(FitContent, None, Width, Height, Both)

/// The rectangle of an object below a Canvas, in canvas units, Y up. An object without one is given the default,
/// which fills its parent. The object's local position, scale and roll then apply on top, about its centre.
class Widget final : public Component {
public:
    /// The side or corner of the parent that it keeps to.
    romp::Anchor Anchor = Anchor::Center;
    /// 0 on an axis fills the parent; along a row or column it takes what the content needs.
    Vector2 Size{0};
    /// The axes on which it is as large as its content, and at least Size.
    FitContent Fit = FitContent::None;
    /// The most that its content can make it; 0 is no limit.
    Vector2 MaxSize{0};
    Insets Margin;
    Insets Padding;
    Vector2 Offset{0};
    /// Its share of the room that is left over in a row or column.
    float Grow = 0;
    /// Placed by its own anchor whatever Layout the parent has, and no part of the parent's content.
    bool Floating = false;
    /// Moved as far as it takes to be wholly on the screen.
    bool StaysOnScreen = false;

    ROMP_FIELDS(Anchor, Size, Fit, MaxSize, Margin, Padding, Offset, Grow, Floating, StaysOnScreen)

    static Widget& Of(SceneObject& object) { return object.FindOrAdd<Widget>(); }

    /// As of the last layout in which it was shown; see CanvasSystem::LayOut.
    const Placement& Placed() const { return placement; }

private:
    friend class Arrangement;

    Placement placement;
};

}  // namespace romp

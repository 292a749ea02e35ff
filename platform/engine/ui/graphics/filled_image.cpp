#include "platform/engine/ui/graphics/filled_image.h"

#include "platform/engine/ui/draw/painter.h"

namespace romp {

void FilledImage::Paint(Painter& painter, const Placement& placement) {
    if (!(FillAmount > 0)) return;
    const float amount = std::min(FillAmount, 1.0f);
    const Rect& content = placement.Content;
    const Vector2 size = content.Size();
    if (Shape == FillShape::Ring)
        return painter.Arc(content.Centre(), std::min(size.x, size.y) / 2, Thickness, amount, Tint);

    // A bar that is shorter than it is high shrinks to a dot, and so stays inside its track's round end.
    const float width = size.x * amount;
    const Rect bar = Rect::Around(content.At({amount / 2, 0.5f}), {width, std::min(size.y, width)});
    painter.Fill({bar, size.y}, Mix(Tint, Color{}.WithAlpha(Tint.A), 0.4f), Tint);
}

}  // namespace romp

/*
 * Sizes a sprite to its widget by aspect and paints the part that lies inside.
 */
#include "platform/engine/ui/graphics/picture.h"

#include "platform/engine/ui/draw/painter.h"

namespace romp {

Rect Picture::SpriteArea() const {
    const Rect& content = Placed().Content;
    const float asWide = content.Size().x / Sprite.Aspect(), asHigh = content.Size().y;
    // In a content of 200 by 100, a square sprite becomes 100 high with Contain and 200 with
    // Cover.
    const float height = Scaling == PictureScaling::Contain ? std::min(asWide, asHigh) : std::max(asWide, asHigh);
    return Rect::Around(content.Centre(), {height * Sprite.Aspect(), height});
}

void Picture::Paint(Painter& painter, const Placement& placement) {
    const Rect whole = SpriteArea();
    // Passing `whole` too lets the picture be cropped rather than squeezed.
    painter.Image({whole.Intersection(placement.Content), Radius}, Sprite, whole, Tint);
}

}  // namespace romp

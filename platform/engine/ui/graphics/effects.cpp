/*
 * Clips what lies below a widget, or strokes a frame around it.
 */
#include "platform/engine/ui/graphics/effects.h"

#include "platform/engine/ui/draw/painter.h"
#include "platform/engine/ui/graphics/panel.h"

namespace romp {

void Mask::Adjust(Placement& placement) const {
    // Only the clip of the children narrows; the widget's own graphics keep theirs.
    placement.ChildClip = placement.Clip.Intersection(placement.ToScreen.Bounds(Inset.Inside(placement.Area)));
}

void Outline::Paint(Painter& painter, const Placement& placement) {
    const Panel* panel = Object().Find<Panel>();
    const float width = std::max(Distance.x, Distance.y);
    const Rect box{placement.Area.Min - Distance, placement.Area.Max + Distance};
    // The radius grows with the box, so the corners stay concentric: 20 with a Distance of 5 gives
    // 25.
    painter.Stroke({box, (panel ? panel->Radius : 0) + width}, width, Tint);
}

}  // namespace romp

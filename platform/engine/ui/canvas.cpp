/*
 * Gives a canvas its own sort order and the whole display as its clip, and puts it on top of its
 * equals when enabled.
 */
#include "platform/engine/ui/canvas.h"

#include "platform/engine/engine.h"
#include "platform/engine/ui/canvas_system.h"

namespace romp {

bool Canvas::IsOutermost() const { return !Object().Parent() || !Object().Parent()->FindAbove<Canvas>(); }

void Canvas::Adjust(Placement& placement) const {
    placement.SortOrder = SortOrder;
    placement.Clip = placement.ChildClip = {Vector2{0}, AppDisplay().Size};
}

void Canvas::OnEnable() { Canvases().Show(*this); }

}  // namespace romp

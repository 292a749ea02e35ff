/*
 * Refuses a grid whose rows would have no height or whose columns could not be counted; other
 * kinds pass.
 */
#include "platform/engine/ui/layout/layout.h"

#include "platform/base/json.h"

namespace romp {

void Layout::Validate(const Json& json) const {
    if (Kind == LayoutKind::Grid && (CellSize.y <= 0 || (CellSize.x <= 0 && Columns <= 0)))
        json.Fail("a grid needs a CellSize with a height, and either its width or Columns");
}

}  // namespace romp

#pragma once

#include "platform/sim/assets/sim_map.h"

namespace romp {

/// Reads a level: `{"Assets", "UserAsset", "Navigation", "View", "objects": [...]}`.
///
/// An object may have a "Name", a "Position" and "Rotation" relative to its parent, "Children", a "StaticCollider", a
/// "View", and components, which make it an entity. `"Repeat": [{"Count": 4, "Move": [2, 0, 0], "Turn": 15}, ...]`
/// makes rows, grids and spirals of it: copy n is turned n times about its parent's up axis, then moved n times.
/// An object with the `Rotation` component, which takes that key, gets its orientation from a parent.
/// A reference to an entity gives its name, and finds the closest relative that has it. Throws `JsonError`.
SimMap ReadMap(std::string name, const Json& level, AssetReader& reader);

}  // namespace romp

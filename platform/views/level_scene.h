#pragma once

#include "platform/base/json.h"

// Turns each "View" of the simulation's assets into a scene object.
//
// The object has the name and the pose of what it shows, and a SimEntityView if that is an entity. A view with a
// "Position", "Rotation" or "Scale" of its own becomes a child of that object instead. A "Model" with no "Mesh" takes
// the "Shape" and "Size" that it lacks from the collider; in the view's children, only one that has neither does.

namespace romp {

struct EntityTemplate;
struct SimMap;

/// The map's objects, each with a MapObjectView, and then the "objects" of the level's own "View". They are nested as
/// in the level, except that only scenery stays below an entity and so moves with it.
Json DescribeLevelScene(const SimMap& map);

Json DescribeTemplateView(const EntityTemplate& entity);

}  // namespace romp

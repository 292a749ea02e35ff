#pragma once

#include <string>
#include <vector>

#include "platform/sim/assets/entity_template.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/navigation/nav_mesh.h"
#include "platform/sim/physics/static_world.h"

namespace romp {

/// One object of a level, with its templates and repeats expanded and its pose in world space.
struct MapObject {
    std::string Name;
    int32_t Parent = -1;  ///< An earlier place in `SimMap::Objects`, or -1.
    SimTransform Pose;
    int32_t StaticIndex = -1;  ///< Its collider in `SimMap::Statics`, or -1.
    int32_t EntityIndex = -1;  ///< Its place in `SimMap::Entities`, or -1.
    Json Source;               ///< As it was written, without its children: for errors, and for the client's "View".
};

/// A reference from a component of one map entity to another entity.
struct MapLink {
    std::string Component;
    int32_t Target = 0;  ///< A place in `SimMap::Entities`.
};

/// An entity that exists from the start of a match.
struct MapEntity {
    int32_t Object = 0;  ///< Its place in `SimMap::Objects`.
    EntityTemplate Description;
    std::vector<MapLink> Links;
};

/// A level. The simulation runs on its colliders and entities, and the client draws from the same objects.
struct SimMap {
    std::string Name;
    AssetHandle UserAsset;  ///< The game's own data about the level.
    StaticWorld Statics;
    NavMesh Navigation;
    std::vector<MapEntity> Entities;
    std::vector<MapObject> Objects;
    Json View;  ///< What the client adds to the level as a whole, or null.
};

}  // namespace romp

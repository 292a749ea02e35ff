#pragma once

#include "platform/views/viewed_level.h"

namespace romp {

/// Tells which object of its level a scene object shows. A level's scene puts one on each; a view reaches it with
/// `Object().FindAbove<MapObjectView>()`, even before it is created.
class MapObjectView final : public Component {
public:
    /// In `SimMap::Objects`.
    int Place() const { return place; }
    /// In the world, exactly as the simulation starts with it.
    const SimTransform& Pose() const { return Source().Pose; }
    /// Its collider in `SimMap::Statics`, or -1.
    int StaticIndex() const { return Source().StaticIndex; }
    const MapObject& Source() const { return Map().Objects.at(place); }
    const SimMap& Map() const { return level->Map(); }

    ROMP_FIELDS(level, place)

private:
    Asset<ViewedLevel> level;
    int place = 0;
};

}  // namespace romp

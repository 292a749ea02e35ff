#pragma once

#include <optional>

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"

namespace romp {

/// The position of a course bot's target point, without its offset; none when it has no target.
std::optional<FixedVector3> TargetPointPosition(const SimFrame& frame, EntityHandle bot);

/// The level direction from a course bot to its target point, of length 1 or 0; none when it has no target.
std::optional<FixedVector3> DirectionToTarget(const SimFrame& frame, EntityHandle bot);

/// Degrees between where the bot faces and a level direction, 0 to 180.
Fixed AngleToFace(const SimTransform& transform, const FixedVector3& direction);

/// The position of the ball that a soccer bot has chosen; none when there is none or it is gone.
std::optional<FixedVector3> BallPosition(const SimFrame& frame, EntityHandle bot);

/// Finds which of the entities that it is shown is nearest; of equals, the first.
class NearestEntity {
public:
    NearestEntity(const SimFrame& frame, const FixedVector3& origin) : frame(frame), origin(origin) {}

    void Consider(EntityHandle candidate);
    /// None when it was shown nothing.
    EntityHandle Found() const { return nearest; }

private:
    const SimFrame& frame;
    FixedVector3 origin;
    EntityHandle nearest;
    Fixed nearestDistance;
};

template <class Component>
EntityHandle FindNearestWith(const SimFrame& frame, const FixedVector3& origin) {
    NearestEntity search{frame, origin};
    for (auto [entity, component] : frame.Each<Component>()) search.Consider(entity);
    return search.Found();
}

}  // namespace romp

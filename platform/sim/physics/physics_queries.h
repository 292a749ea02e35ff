#pragma once

#include <optional>

#include "platform/base/inline_vector.h"
#include "platform/sim/physics/sim_collider.h"

namespace romp {

class SimFrame;

/// The kinds of collider that a query sees. `Triggers` adds the triggers among the kinds that are named with it.
enum class QueryKinds : uint8_t {
    Statics = 1,
    Kinematics = 2,  ///< Entities without a `SimBody`, characters included.
    Dynamics = 4,
    Triggers = 8,
    Solids = Statics | Kinematics | Dynamics,
    Everything = Solids | Triggers,
};
ROMP_FLAGS(QueryKinds, Statics, Kinematics, Dynamics, Triggers)

using SimHits = InlineVector<SimHit, 16>;

/// The nearest hit. `direction` may have any length; a ray does not hit a shape that it starts inside.
std::optional<SimHit> Raycast(const SimFrame& frame, const FixedVector3& origin, const FixedVector3& direction,
                              Fixed length, QueryKinds kinds = QueryKinds::Solids, int32_t layers = AllLayers);

/// As `Raycast`, but every hit, in no order of distance.
SimHits RaycastAll(const SimFrame& frame, const FixedVector3& origin, const FixedVector3& direction, Fixed length,
                   QueryKinds kinds = QueryKinds::Solids, int32_t layers = AllLayers);

/// The hit nearest to `from` on the way to `to`.
std::optional<SimHit> Linecast(const SimFrame& frame, const FixedVector3& from, const FixedVector3& to,
                               QueryKinds kinds = QueryKinds::Solids, int32_t layers = AllLayers);

}  // namespace romp

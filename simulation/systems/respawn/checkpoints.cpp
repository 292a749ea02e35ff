/*
 * Looks up checkpoints among the map's static colliders, where a checkpoint is a trigger with the
 * respawn tag. Both functions share that one test.
 */
#include "simulation/systems/respawn/checkpoints.h"

#include <algorithm>

#include "platform/sim/assets/sim_map.h"
#include "simulation/model/collider_tags.h"

namespace romp {
namespace {

bool IsCheckpoint(const StaticCollider& collider) { return collider.IsTrigger && collider.Tag == RespawnPointTag; }

}  // namespace

// The position must match exactly, with no tolerance. The result points into the map's own
// collider list, and is null when nothing matches.
const StaticCollider* FindCheckpoint(const SimFrame& frame, const FixedVector3& position) {
    for (const StaticCollider& collider : frame.Map().Statics.Colliders()) {
        if (IsCheckpoint(collider) && collider.Position == position) return &collider;
    }
    return nullptr;
}

// An empty list passes. A checkpoint named twice passes too, as long as the list is no longer than
// the number of checkpoints.
bool AreCheckpoints(const SimFrame& frame, std::span<const FixedVector3> points) {
    const auto& colliders = frame.Map().Statics.Colliders();
    if (std::ssize(points) > std::ranges::count_if(colliders, IsCheckpoint)) return false;
    return std::ranges::all_of(points, [&](const FixedVector3& point) { return FindCheckpoint(frame, point); });
}

}  // namespace romp

#pragma once

#include <span>

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/physics/static_world.h"

namespace romp {

/// The level's checkpoints are its "RespawnPoint" triggers. Clients name them by position, and nothing else may become
/// a respawn point on a client's word: a player who could choose any point could start at the finish.
const StaticCollider* FindCheckpoint(const SimFrame& frame, const FixedVector3& position);

/// Whether every point is one of the level's checkpoints. A list longer than the level has checkpoints is refused
/// unread, so that checking costs no more than the level's size.
bool AreCheckpoints(const SimFrame& frame, std::span<const FixedVector3> points);

}  // namespace romp

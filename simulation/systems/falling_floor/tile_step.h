#pragma once

#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/level_object_configs.h"

namespace romp {

/// The settings of the tile at that place of the level's tile list.
const FallingFloorTileConfig& TileConfig(const SimFrame& frame, int32_t tile);

/// Counts a character's touch of a static collider that is tagged as a tile. False when the level does not track
/// that tile, which then does not hold the character up.
bool StepOnTile(SimFrame& frame, EntityHandle character, int32_t colliderIndex);

}  // namespace romp

/*
 * Draws random positions in spawn boxes, turns collider indexes into tile numbers and fetches the
 * level's rules through its map.
 */
#include "simulation/model/game_init_data.h"

#include <algorithm>

#include "platform/sim/assets/sim_map.h"
#include "platform/sim/frame/sim_frame.h"

namespace romp {

// The offset is drawn in the box's own axes, so a size of 4 spans -2 to 2, and only then rotated.
FixedVector3 SpawnArea::GetRandomPosition(SimFrame& frame) const {
    FixedVector3 offset;
    for (int axis = 0; axis < 3; ++axis) offset[axis] = frame.Random().Next(-Area[axis] / 2, Area[axis] / 2);
    return Position + Rotation * offset;
}

// The binary search relies on the ascending order: with 4, 7, 9 listed, collider 7 is tile 1.
std::optional<int32_t> GameInitData::TileOf(int32_t colliderIndex) const {
    const auto listed = std::ranges::lower_bound(FallingFloorTilesIndexes, colliderIndex);
    if (listed == FallingFloorTilesIndexes.end() || *listed != colliderIndex) return std::nullopt;
    return static_cast<int32_t>(listed - FallingFloorTilesIndexes.begin());
}

const GameInitData& GetGameInitData(const SimFrame& frame) {
    return frame.Assets().Get(AssetRef<GameInitData>{frame.Map().UserAsset});
}

}  // namespace romp

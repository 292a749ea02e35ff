/*
 * Handles a character's touch of a floor tile: it softens a hard landing, starts the tile's timer
 * and signals which stage begins. FallingFloorSystem later finishes that stage and reopens the
 * tile for another step.
 */
#include "simulation/systems/falling_floor/tile_step.h"

#include "platform/sim/assets/sim_map.h"
#include "platform/sim/physics/character_mover.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/signals.h"
#include "simulation/model/singleton_components.h"

namespace romp {
namespace {

constexpr Fixed HardLandingSpeed = 15;
constexpr Fixed CushionedSpeed = 1;

}  // namespace

const FallingFloorTileConfig& TileConfig(const SimFrame& frame, int32_t tile) {
    const StaticCollider& collider = frame.Map().Statics[GetGameInitData(frame).FallingFloorTilesIndexes[tile]];
    return frame.Assets().Get(AssetRef<FallingFloorTileConfig>{collider.Asset});
}

bool StepOnTile(SimFrame& frame, EntityHandle character, int32_t colliderIndex) {
    Fixed& verticalSpeed = frame.Get<CharacterMover>(character).Velocity.Y;
    // Comes before the tile lookup, so it also applies to untracked tiles. A fall at -20 becomes
    // -1, while one at -10 stays as it is.
    if (verticalSpeed < -HardLandingSpeed) verticalSpeed = -CushionedSpeed;

    const std::optional<int32_t> listed = GetGameInitData(frame).TileOf(colliderIndex);
    auto* states = frame.TrySingleton<FallingFloorTileStates>();
    if (!listed || !states) return false;

    const int32_t tile = *listed;
    // Touches during a running timer hold the character up but do not count, so standing still is
    // one step.
    if (states->IsOnTimer.IsSet(tile)) return true;

    states->IsOnTimer.Set(tile);
    // Stops at the top of the byte, since wrapping to 0 would make a worn tile new again.
    if (states->StepCount[tile] < UINT8_MAX) ++states->StepCount[tile];
    if (states->StepCount[tile] < TileConfig(frame, tile).MaxSteps) {
        frame.Raise(OnFallingFloorTileStartDamaging{tile, character});
    } else {
        frame.Raise(OnFallingFloorTileStartDestroying{tile, character});
    }
    return true;
}

}  // namespace romp

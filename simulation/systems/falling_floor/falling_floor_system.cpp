/*
 * Moves stepped-on tiles through their timed stages. StepOnTile sets a tile's timer bit and counts
 * the step, and Update then adds the frame time until the tile is either damaged or dropped. Both
 * share the FallingFloorTileStates singleton, which OnInit creates only when the level lists
 * tiles.
 */
#include "simulation/systems/falling_floor/falling_floor_system.h"

#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/level_object_configs.h"
#include "simulation/model/signals.h"
#include "simulation/model/singleton_components.h"
#include "simulation/systems/falling_floor/tile_step.h"

namespace romp {

void FallingFloorSystem::OnInit(SimFrame& frame) {
    if (GetGameInitData(frame).FallingFloorTilesIndexes.empty()) return frame.DisableSystem(*this);
    frame.CreateSingleton<FallingFloorTileStates>();
}

void FallingFloorSystem::Update(SimFrame& frame) {
    auto* states = frame.TrySingleton<FallingFloorTileStates>();
    if (!states) return frame.DisableSystem(*this);

    const auto tileCount = static_cast<int32_t>(GetGameInitData(frame).FallingFloorTilesIndexes.size());
    for (int32_t tile = 0; tile < tileCount; ++tile) {
        if (!states->IsOnTimer.IsSet(tile) || states->IsDestroyed.IsSet(tile)) continue;

        const Fixed elapsed = states->Timers[tile] += frame.DeltaTime();
        const FallingFloorTileConfig& config = TileConfig(frame, tile);
        // Tested before the damage branch, so the drop wins when both durations have passed. With
        // MaxSteps 3, the first and second steps can end only in damage.
        if (states->StepCount[tile] >= config.MaxSteps && elapsed >= config.DestroyDuration) {
            states->IsDestroyed.Set(tile);
            frame.Raise(OnFallingFloorTileDestroy{tile});
        } else if (elapsed >= config.DamageDuration) {
            // Clearing the bit lets the next touch count as a new step. A dropped tile keeps its
            // bit, so StepOnTile counts no more touches on it.
            states->IsOnTimer.Clear(tile);
            states->Timers[tile] = 0;
            frame.Raise(OnFallingFloorTileDamage{tile});
        }
    }
}

}  // namespace romp

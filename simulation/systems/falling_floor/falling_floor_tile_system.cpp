/*
 * Turns the tile signals of StepOnTile and FallingFloorSystem into client events. Signals name a
 * tile by its place in the level's tile list, while the events carry the index of its static
 * collider, so each handler translates first. A drop also switches that collider off, which opens
 * the floor in the simulation itself.
 */
#include "simulation/systems/falling_floor/falling_floor_tile_system.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/physics/static_switches.h"
#include "simulation/model/events.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/singleton_components.h"

namespace romp {
namespace {

int32_t ColliderOf(const SimFrame& frame, int32_t tile) {
    return GetGameInitData(frame).FallingFloorTilesIndexes[tile];
}

int32_t StepsOn(const SimFrame& frame, int32_t tile) {
    // Needs the singleton to exist. StepOnTile and FallingFloorSystem raise their signals only
    // after they have found it.
    return frame.TrySingleton<FallingFloorTileStates>()->StepCount[tile];
}

}  // namespace

void FallingFloorTileSystem::Handle(SimFrame& frame, const OnFallingFloorTileStartDamaging& signal) {
    // The step count already includes the touch that raised the signal, so the first touch of a
    // tile reports 1.
    frame.Events().Raise(EventOnFallingFloorTileStartDamaging{
        {}, ColliderOf(frame, signal.Tile), StepsOn(frame, signal.Tile), signal.Character});
}

void FallingFloorTileSystem::Handle(SimFrame& frame, const OnFallingFloorTileDamage& signal) {
    frame.Events().Raise(
        EventOnFallingFloorTileDamage{{}, ColliderOf(frame, signal.Tile), StepsOn(frame, signal.Tile)});
}

void FallingFloorTileSystem::Handle(SimFrame& frame, const OnFallingFloorTileStartDestroying& signal) {
    frame.Events().Raise(EventOnFallingFloorTileStartDestroying{
        {}, ColliderOf(frame, signal.Tile), StepsOn(frame, signal.Tile), signal.Character});
}

void FallingFloorTileSystem::Handle(SimFrame& frame, const OnFallingFloorTileDestroy& signal) {
    const int32_t collider = ColliderOf(frame, signal.Tile);
    SetStaticEnabled(frame, collider, false);
    frame.Events().Raise(EventOnFallingFloorTileDestroy{.triggerIndex = collider});
}

}  // namespace romp

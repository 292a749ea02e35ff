#include "tests/support/floor_autopilot.h"

#include "platform/sim/assets/sim_map.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/physics/character_mover.h"
#include "simulation/model/character_components.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/globals.h"
#include "simulation/model/singleton_components.h"
#include "simulation/systems/falling_floor/tile_step.h"

namespace romp {
namespace {

/// A newcomer takes a second to see that the tile underfoot is about to go and to set off.
constexpr int ReactionTicks = 60;
/// How far below the feet a tile's centre lies when the tile is part of the floor underfoot.
constexpr Fixed FloorBelowFeet = 1;
constexpr Fixed ArriveDistance = 0.5_fx;

FixedVector3 TileCentre(const SimFrame& frame, int32_t tile) {
    return frame.Map().Statics[GetGameInitData(frame).FallingFloorTilesIndexes[tile]].Position;
}

}  // namespace

PlayerControls FloorAutopilot::Play(const SimFrame& frame, EntityHandle character) {
    if (MatchState(frame) != GameState::Running || IsCharacterDead(frame, character)) {
        target.reset();
        standing = false;
        return {};
    }
    const SimTransform& body = frame.Get<SimTransform>(character);
    if (heading == FixedVector2{}) heading = body.Forward().Flattened().Normalized().XZ();
    const auto& states = *frame.TrySingleton<FallingFloorTileStates>();
    const bool grounded = frame.Get<CharacterMover>(character).Grounded;

    if (target && (states.IsDestroyed.IsSet(*target) || !grounded)) {
        // Its tile went, or it is falling: it looks again once it has landed.
        target.reset();
        standing = false;
    }
    if (!target && grounded) target = ChooseTile(frame, body.Position);
    if (!target) return {};

    const FixedVector3 way = (TileCentre(frame, *target) - body.Position).Flattened();
    if (!standing && way.Length() < ArriveDistance) {
        standing = true;
        sawLastStepTick = -1;
    }
    if (standing) {
        if (states.StepCount[*target] < TileConfig(frame, *target).MaxSteps) return {};
        if (sawLastStepTick < 0) sawLastStepTick = frame.Number();
        if (frame.Number() < sawLastStepTick + ReactionTicks) return {};
        standing = false;
        target = ChooseTile(frame, body.Position);
        return {};
    }
    if (way.Length() > 0) heading = way.Normalized().XZ();
    return {.Direction = ClampLength(way, 1).XZ()};
}

std::optional<int32_t> FloorAutopilot::ChooseTile(const SimFrame& frame, const FixedVector3& feet) const {
    const auto& states = *frame.TrySingleton<FallingFloorTileStates>();
    const int32_t tiles = static_cast<int32_t>(GetGameInitData(frame).FallingFloorTilesIndexes.size());
    std::optional<int32_t> best;
    Fixed bestCost;
    for (int32_t tile = 0; tile < tiles; ++tile) {
        if (states.IsDestroyed.IsSet(tile)) continue;
        const FixedVector3 way = TileCentre(frame, tile) - feet;
        if (way.Y > 0 || way.Y < -FloorBelowFeet) continue;
        const Fixed distance = way.Flattened().Length();
        // The tile underfoot is not fresh any more. Of the others it takes the nearest, rather ahead than behind, and
        // any fresh one before any worn one.
        if (distance < 2 * ArriveDistance) continue;
        const Fixed turn = 1 - Dot(FixedVector3{heading.X, 0, heading.Y}, way.Flattened() / distance);
        const Fixed cost = distance + turn + Fixed{states.StepCount[tile]} * 100;
        if (!best || cost < bestCost) {
            best = tile;
            bestCost = cost;
        }
    }
    return best;
}

}  // namespace romp

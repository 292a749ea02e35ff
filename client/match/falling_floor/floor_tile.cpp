/*
 * Drives the look of the falling floor from simulation events. FloorController hands the tiles
 * their colours, and each tile then picks out the events that carry its own trigger index. A step
 * stores the new count and fires the animation; the colour follows separately, when
 * TileAnimationController fades between the tile's previous and next colours. CatchUp instead sets
 * count, colour and visibility directly from the verified frame.
 */
#include "client/match/falling_floor/floor_tile.h"

#include <algorithm>

#include "client/match/entry/local_player.h"
#include "meta/services/sound/audio_system.h"
#include "platform/engine/scene/frame_clock.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/views/sim_events.h"
#include "simulation/model/events.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/singleton_components.h"

namespace romp {

void TileConfig::Validate(const Json& json) const {
    // ColorOf relies on at least one colour: with none, its upper bound would be -1.
    if (StepColors.empty()) json.Fail("needs at least one of StepColors");
}

void FloorTile::OnCreate() {
    const auto onStep = [this](const auto& event) {
        if (event.triggerIndex == staticTriggerIndex) OnTileStep(event.StepCount, event.SteppedEntityRef);
    };
    ListenToEvent<EventOnFallingFloorTileStartDamaging>(*this, onStep);
    ListenToEvent<EventOnFallingFloorTileStartDestroying>(*this, onStep);
    ListenToEvent<EventOnFallingFloorTileDestroy>(*this, [this](const auto& event) {
        if (event.triggerIndex == staticTriggerIndex) OnTileDestroy();
    });
}

void FloorTile::InitializeTile(const TileConfig& config) {
    stepColors = config.StepColors;
    const auto* mapObject = Object().FindAbove<MapObjectView>();
    staticTriggerIndex = mapObject ? mapObject->StaticIndex() : -1;
    SetColor(0);
}

void FloorTile::CatchUp(const SimFrame& frame) {
    const auto* states = frame.TrySingleton<FallingFloorTileStates>();
    // The state is kept by tile number rather than by trigger index, hence the lookup. A tile that
    // the game data does not know keeps its first look.
    const std::optional<int32_t> tile = GetGameInitData(frame).TileOf(staticTriggerIndex);
    if (!states || !tile) return;

    stepCount = states->StepCount[*tile];
    SetColor(stepCount);
    if (states->IsDestroyed.IsSet(*tile)) Object().SetActive(false);
}

void FloorTile::SetColor(int step) { tileRenderer->Paint = ColorOf(step); }

Color FloorTile::ColorOf(int step) const {
    // With three colours, step 2 gives the third and so does step 5. Step -1, which
    // GetPreviousColor asks for while the count is 0, gives the first.
    return stepColors.at(std::clamp(step, 0, static_cast<int>(stepColors.size()) - 1));
}

void FloorTile::OnTileStep(int steps, EntityHandle stepper) {
    // Stored before the animation fires, because ChangeColor reads it: a count of 2 fades from the
    // colour of step 1 to that of step 2.
    stepCount = steps;
    animator->Fire(animationTriggerName);
    if (IsLocalCharacter(DefaultRunner().Verified(), stepper)) AudioSystem::Play(SoundType::Pop);
}

void FloorTile::OnTileDestroy() {
    destructionParticles->Play();
    Object().SetActive(false);
}

void FloorController::Start() {
    // Has to come before CatchUp, which finds a tile's state by the index that is set here.
    for (FloorTile* tile : Object().FindAllBelow<FloorTile>()) tile->InitializeTile(tileConfig);
    Listen(DefaultRunner().OnGameStarted, &FloorController::CatchUp);
    if (DefaultRunner().HasGame()) CatchUp();
}

void FloorController::CatchUp() {
    for (FloorTile* tile : Object().FindAllBelow<FloorTile>()) tile->CatchUp(*DefaultRunner().Verified());
}

Routine TileAnimationController::Fade(Color from, Color to) {
    // A duration of 0 skips the loop, and with it the division, and the final colour is set at
    // once.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += FrameTime().Delta;
        meshRenderer->Paint = Mix(from, to, std::min(1.0f, elapsed / duration));
        co_await NextFrame();
    }
    meshRenderer->Paint = to;
}

}  // namespace romp

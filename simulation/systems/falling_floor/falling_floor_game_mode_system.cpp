/*
 * Ends the falling-floor match and reports who lost and who won. While the match runs, a death or
 * the removal of a living character leads to a count of the survivors, and OnGameEnded is raised
 * once one player and no bot remains. The handler of that signal counts again to name the winner.
 * In another game mode the system disables itself at init, and OnDisabled switches off the tile,
 * timer and spawn systems of this mode.
 */
#include "simulation/systems/falling_floor/falling_floor_game_mode_system.h"

#include "platform/sim/bots/bot_agent.h"
#include "simulation/model/events.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/globals.h"
#include "simulation/systems/falling_floor/falling_floor_system.h"
#include "simulation/systems/falling_floor/falling_floor_tile_system.h"
#include "simulation/systems/spawning/mode_spawn_systems.h"

namespace romp {
namespace {

bool HasAliveBots(const SimFrame& frame) {
    for (auto [bot, agent, state] : frame.Each<BotAgent, DeathState>()) {
        if (!state.IsDead) return true;
    }
    return false;
}

/// None unless exactly one player is alive.
PlayerSlot LastPlayerRef(const SimFrame& frame) {
    // Ends up as the last living player seen, so it means something only when the count is exactly
    // one. With two alive, or none, the result is an empty slot.
    PlayerSlot survivor;
    int aliveCount = 0;
    for (auto [character, link] : frame.Each<PlayerLink>()) {
        if (IsCharacterDead(frame, character)) continue;
        survivor = link.Player;
        ++aliveCount;
    }
    return aliveCount == 1 ? survivor : PlayerSlot{};
}

void EndIfOneIsLeft(SimFrame& frame) {
    // A living bot keeps the match going even when a single player is left.
    if (HasAliveBots(frame) || !LastPlayerRef(frame)) return;
    frame.Raise(OnGameEnded{frame.Global<GameGlobals>().GameController});
}

}  // namespace

void FallingFloorGameModeSystem::OnInit(SimFrame& frame) {
    if (GetGameInitData(frame).GameMode != GameMode::FallingFloor) frame.DisableSystem(*this);
}

void FallingFloorGameModeSystem::OnDisabled(SimFrame& frame) {
    frame.DisableSystem<FallingFloorSystem>();
    frame.DisableSystem<FallingFloorTileSystem>();
    frame.DisableSystem<FallingFloorPlayerSpawnSystem>();
}

void FallingFloorGameModeSystem::Handle(SimFrame& frame, const OnEntityDeath& signal) {
    if (MatchState(frame) != GameState::Running) return;
    if (const auto* link = frame.TryGet<PlayerLink>(signal.Entity)) {
        frame.Events().Raise(EventOnGameLoose{.Player = link->Player});
    }
    EndIfOneIsLeft(frame);
}

void FallingFloorGameModeSystem::Handle(SimFrame& frame, const OnComponentRemoved<DeathState>& signal) {
    // A character that was already dead had its check when it died, so its removal changes
    // nothing.
    if (MatchState(frame) != GameState::Running || signal.Component.IsDead) return;
    // The character is still in the frame, and must not count as a survivor.
    signal.Component.IsDead = true;
    EndIfOneIsLeft(frame);
}

void FallingFloorGameModeSystem::Handle(SimFrame& frame, const OnGameEnded&) {
    frame.Events().Raise(EventOnGameWin{.Player = LastPlayerRef(frame)});
}

}  // namespace romp

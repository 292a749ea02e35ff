/*
 * Forwards a game's calls to the one match run it holds, offline or online, and gives neutral
 * answers while there is none. Start makes the run, Update drives it, and Shutdown stops it, tells
 * the observers and lets it go. What is asked about frames and local players passes through
 * HasGame, so it stays null, empty or at its default until the run has started.
 */
#include "platform/runner/sim_runner.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/runner/local_run.h"
#include "platform/runner/network_run.h"

namespace romp {

void SimRunner::Start(const std::string& clientId, RunParameters parameters) {
    // The old run goes first, so if making the new one throws, no run is left.
    Shutdown();
    if (parameters.Mode == RunMode::Local) {
        run = std::make_shared<LocalRun>(*this, parameters);
    } else {
        run = std::make_shared<NetworkRun>(*this, clientId, std::move(parameters));
    }
}

void SimRunner::Shutdown() {
    // The flag stops an OnGameDestroyed observer that calls Shutdown again from entering a second
    // time.
    if (!run || std::exchange(shuttingDown, true)) return;
    run->Stop();
    if (HasGame()) OnGameDestroyed.Raise();
    run.reset();
    // Clearing IsPaused lets the next run start unpaused.
    shuttingDown = IsPaused = false;
}

void SimRunner::Update(float seconds) {
    // The copy keeps the run alive to the end of its update when an observer shuts it down midway.
    if (const auto current = run) current->Update(seconds, IsPaused);
}

bool SimRunner::HasGame() const { return run && run->HasStarted(); }

bool SimRunner::HasGameStartTimedOut() const { return run && run->HasStartTimedOut(); }

float SimRunner::SecondsSinceVerifiedTick() const { return HasGame() ? run->SecondsSinceVerifiedTick() : 0; }

const SimFrame* SimRunner::Verified() const { return HasGame() ? &run->Verified() : nullptr; }

const SimFrame* SimRunner::Predicted() const { return HasGame() ? &run->Predicted() : nullptr; }

const SimFrame* SimRunner::Previous() const { return HasGame() ? &run->Previous() : nullptr; }

float SimRunner::InterpolationFraction() const { return HasGame() ? run->Fraction() : 1; }

std::span<const PlayerSlot> SimRunner::LocalPlayers() const {
    if (!HasGame()) return {};
    return run->LocalPlayers();
}

bool SimRunner::IsLocal(PlayerSlot player) const { return PlaceOf(player).has_value(); }

const SimModel& SimRunner::Model() const { return run->Model(); }

std::optional<size_t> SimRunner::PlaceOf(PlayerSlot player) const {
    const auto players = LocalPlayers();
    const auto found = std::ranges::find(players, player);
    if (found == players.end()) return std::nullopt;
    // The index among the local players, not the slot: with slots 2 and 5 local, slot 5 gives 1.
    return found - players.begin();
}

void SimRunner::Send(std::optional<size_t> localPlayer, bool isPlayerData, std::optional<Bytes> content) {
    if (localPlayer && content) return run->Send(*localPlayer, {isPlayerData, std::move(*content)});
    Log::Warning("{} was not sent: {}", isPlayerData ? "Player data" : "A command",
                 !run           ? "no match is running"
                 : !localPlayer ? "its player is not local"
                                : "it is too large or of an unknown kind");
    // Commands wait for the player's data, so data that could not be encoded must release them. A
    // place for player data comes from PlaceOf, which needs a game, so `run` is set here.
    if (localPlayer && isPlayerData) run->ReleaseCommands(*localPlayer);
}

}  // namespace romp

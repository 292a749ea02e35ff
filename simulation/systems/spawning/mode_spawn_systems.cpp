/*
 * Picks where a new character starts in each game mode and, in soccer, which team it joins. The
 * base system asks IsActiveGameMode once at start-up; after that it calls OnPlayerCharacterCreate
 * for a new character before GetStartSpawnPoint. Soccer relies on that order, because the hook
 * writes the TeamMarker that the start point lookup reads. Claimed grid points are marked in the
 * frame itself, so the next character skips them.
 */
#include "simulation/systems/spawning/mode_spawn_systems.h"

#include "platform/base/log.h"
#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/character_components.h"
#include "simulation/model/level_components.h"

namespace romp {
namespace {

/// Takes the grid's first free point. Someone who comes after the bots have filled the grid shares its first point.
SimTransform TakeGridPoint(SimFrame& frame, const TeamSpawnGrid& grid, EntityHandle character) {
    const auto points = frame.Resolve(grid.SpawnPoints);
    for (const EntityHandle point : points) {
        auto& place = frame.Get<GridSpawnPoint>(point);
        if (place.Used) continue;
        place = {true, character};
        return frame.Get<SimTransform>(point);
    }
    // An empty grid has no first point to share, so the character gets a default transform
    // instead.
    return points.IsEmpty() ? SimTransform{} : frame.Get<SimTransform>(points[0]);
}

}  // namespace

bool KeltoPlayerSpawnSystem::IsActiveGameMode(GameMode mode) const { return IsCourse(mode); }

SimTransform KeltoPlayerSpawnSystem::GetStartSpawnPoint(SimFrame& frame, EntityHandle, PlayerSlot player) const {
    const auto* point = frame.TryGet<SimTransform>(frame.Each<SpawnPoint>().First());
    SimTransform start = point ? *point : SimTransform{};
    // Slots 0, 1 and 2 start at X + 0, X + 1 and X + 2, so each player has a place of its own in
    // the row.
    start.Position.X += player.Index();
    return start;
}

bool SoccerPlayerSpawnSystem::IsActiveGameMode(GameMode mode) const { return mode == GameMode::Soccer; }

SimTransform SoccerPlayerSpawnSystem::GetStartSpawnPoint(SimFrame& frame, EntityHandle character, PlayerSlot) const {
    const Team team = frame.Get<TeamMarker>(character).Team;
    if (team == Team::None) {
        Log::Warning("Team of the playerCharacter is None");
        return {};
    }
    for (auto [entity, grid] : frame.Each<TeamSpawnGrid>()) {
        if (grid.Team == team) return TakeGridPoint(frame, grid, character);
    }
    return {};
}

void SoccerPlayerSpawnSystem::OnPlayerCharacterCreate(SimFrame& frame, EntityHandle character) const {
    int blueLead = 0;
    for (auto [entity, marker] : frame.Each<TeamMarker>()) {
        // The newcomer is left out of the count, since it may already carry a marker. With two
        // blue and one red, the lead is 2 - 1 = 1 and it joins red; on a tie, or as the first
        // player, it joins blue.
        if (entity != character) blueLead += marker.Team == Team::BlueTeam ? 1 : -1;
    }
    frame.Set(character, TeamMarker{blueLead > 0 ? Team::RedTeam : Team::BlueTeam});
}

bool FallingFloorPlayerSpawnSystem::IsActiveGameMode(GameMode mode) const { return mode == GameMode::FallingFloor; }

SimTransform FallingFloorPlayerSpawnSystem::GetStartSpawnPoint(SimFrame& frame, EntityHandle character,
                                                               PlayerSlot) const {
    SimTransform start;
    for (auto [entity, grid] : frame.Each<TeamSpawnGrid>()) {
        if (grid.Team == Team::None) {
            start = TakeGridPoint(frame, grid, character);
        } else {
            Log::Warning("Some grid point has specific team vale: {0}, {1}", entity.Index, EnumName(grid.Team));
        }
    }
    return start;
}

}  // namespace romp

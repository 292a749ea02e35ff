/*
 * Maps the simulation's checkpoint positions to the platforms of the scene and finds the next one
 * to skip to. Initialize fills respawnPlatforms and respawnPositions in step, so one index serves
 * both, and the lookups go through GetPlatformIndex. Validate compares the platforms with the
 * level's tagged triggers and works without Initialize.
 */
#include "client/match/checkpoints/respawn_points_provider.h"

#include <fmt/core.h>

#include <algorithm>

#include "client/match/checkpoints/respawn_platform.h"
#include "platform/views/fixed_conversions.h"
#include "platform/views/map_object_view.h"
#include "simulation/model/collider_tags.h"

namespace romp {
namespace {

// The returned test holds a view and no copy, so the visited positions must outlive it.
auto IsMissingFrom(RespawnPointsProvider::Positions visited) {
    return [visited](const FixedVector3& position) { return std::ranges::find(visited, position) == visited.end(); };
}

}  // namespace

std::string DescribePosition(const FixedVector3& position) {
    return fmt::format("({}, {}, {})", ToString(position.X), ToString(position.Y), ToString(position.Z));
}

void RespawnPointsProvider::Initialize(int initialRespawnPointIndex) {
    respawnPlatforms = PlatformsInOrder();
    respawnPositions.clear();
    for (int index = 0; index < std::ssize(respawnPlatforms); ++index) {
        RespawnPlatform& platform = *respawnPlatforms[index];
        respawnPositions.push_back(platform.RespawnPoint());
        // A saved index of 2 marks platforms 0, 1 and 2 as visited, and -1 marks none.
        platform.Initialize(index, initialRespawnPointIndex >= index);
    }
}

int RespawnPointsProvider::GetPlatformIndex(const FixedVector3& position) const {
    // Compares exactly, with no tolerance, so a position that is off by the smallest step is not
    // found.
    const auto found = std::ranges::find(respawnPositions, position);
    return found == respawnPositions.end() ? -1 : static_cast<int>(found - respawnPositions.begin());
}

RespawnPlatform* RespawnPointsProvider::PlatformAt(const FixedVector3& position) const {
    const int index = GetPlatformIndex(position);
    return index < 0 ? nullptr : respawnPlatforms[index].Get();
}

FixedQuaternion RespawnPointsProvider::GetRotation(const FixedVector3& position) const {
    const RespawnPlatform* platform = PlatformAt(position);
    return platform ? ToFixed(platform->RespawnRotation()) : FixedQuaternion::Identity();
}

bool RespawnPointsProvider::HaveNext(const FixedVector3& currentRespawnPosition, Positions visitedPositions) const {
    const int current = GetPlatformIndex(currentRespawnPosition);
    // At the last checkpoint there is nothing ahead, even if earlier ones were left out. An empty
    // course ends here too, as both sides are -1.
    if (current == std::ssize(respawnPositions) - 1) return false;
    // An unknown position gives -1, which is raised to 0 so that the whole course is searched.
    return std::ranges::any_of(RespawnPositions().subspan(std::max(current, 0)), IsMissingFrom(visitedPositions));
}

FixedVector3 RespawnPointsProvider::GetNext(const FixedVector3& currentRespawnPosition,
                                            Positions visitedPositions) const {
    const int current = GetPlatformIndex(currentRespawnPosition);
    // Throws if there are no checkpoints at all.
    if (current < 0) return respawnPositions.at(0);
    // The current checkpoint is part of the range, so it is itself the answer if it has not been
    // visited. From index 1 of 4 with 0, 1 and 2 visited, the answer is 3.
    const Positions ahead = RespawnPositions().subspan(current);
    const auto next = std::ranges::find_if(ahead, IsMissingFrom(visitedPositions));
    return next == ahead.end() ? ahead.back() : *next;
}

void RespawnPointsProvider::Validate(const Json& json) const {
    std::vector<FixedVector3> unpaired = SimulatedCheckpoints();
    for (const Ref<RespawnPlatform>& platform : PlatformsInOrder()) {
        // Removes every trigger at that position. A count of 0 means none is there, or an earlier
        // platform has claimed it; 2 or more means that triggers coincide.
        const auto count = std::erase(unpaired, platform->RespawnPoint());
        if (count != 1) {
            json.Fail(fmt::format(
                "the respawn point of {} at {} must be on one \"{}\" trigger of its own, but is on {}",
                platform->Object().Path(), DescribePosition(platform->RespawnPoint()), RespawnPointTag, count));
        }
    }
    if (!unpaired.empty())
        json.Fail(fmt::format("the checkpoint at {} has no RespawnPlatform", DescribePosition(unpaired.front())));
}

std::vector<Ref<RespawnPlatform>> RespawnPointsProvider::PlatformsInOrder() const {
    // A list set in the level's data wins over the search. After Initialize the field holds the
    // result, so later calls do not search the scene again.
    if (!respawnPlatforms.empty()) return respawnPlatforms;
    const auto all = Object().SceneRoot().FindAllBelow<RespawnPlatform>();
    return {all.begin(), all.end()};
}

std::vector<FixedVector3> RespawnPointsProvider::SimulatedCheckpoints() const {
    std::vector<FixedVector3> positions;
    // Any one map object will do, since it is only used to reach the map and its colliders.
    const MapObjectView* anyObject = Object().SceneRoot().FindBelow<MapObjectView>();
    if (!anyObject) return positions;
    for (const StaticCollider& collider : anyObject->Map().Statics.Colliders()) {
        if (collider.IsTrigger && collider.Tag == RespawnPointTag) positions.push_back(collider.Position);
    }
    return positions;
}

}  // namespace romp

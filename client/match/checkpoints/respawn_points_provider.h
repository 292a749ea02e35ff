#pragma once

#include <span>
#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/sim/math/fixed_quaternion.h"

namespace romp {

class RespawnPlatform;

/// "(1, 2.5, -3)", for messages.
std::string DescribePosition(const FixedVector3& position);

/// A course's checkpoints in order, each known by the exact position that the simulation has for it. Empty until it is
/// initialised.
class RespawnPointsProvider final : public Component {
public:
    using Positions = std::span<const FixedVector3>;

    /// With the last checkpoint that was saved, or -1 for a new run.
    void Initialize(int initialRespawnPointIndex);

    Positions RespawnPositions() const { return respawnPositions; }
    /// Of the level's checkpoints, even before it is initialised.
    int Count() const { return static_cast<int>(PlatformsInOrder().size()); }

    // For a position that is no checkpoint's these give -1, null and no rotation.
    int GetPlatformIndex(const FixedVector3& position) const;
    RespawnPlatform* PlatformAt(const FixedVector3& position) const;
    FixedQuaternion GetRotation(const FixedVector3& position) const;

    /// Whether there is a checkpoint to skip to.
    bool HaveNext(const FixedVector3& currentRespawnPosition, Positions visitedPositions) const;
    /// The first one ahead that has not been visited, or else the last; from the start, always the first.
    FixedVector3 GetNext(const FixedVector3& currentRespawnPosition, Positions visitedPositions) const;

    ROMP_FIELDS(respawnPlatforms)

    /// Refuses a level unless its platforms and the simulation's checkpoints pair off.
    void Validate(const Json& json) const;

private:
    std::vector<Ref<RespawnPlatform>> PlatformsInOrder() const;
    std::vector<FixedVector3> SimulatedCheckpoints() const;

    /// Left empty, it is all those of the scene, in the order of the level's file.
    std::vector<Ref<RespawnPlatform>> respawnPlatforms;
    std::vector<FixedVector3> respawnPositions;
};

}  // namespace romp

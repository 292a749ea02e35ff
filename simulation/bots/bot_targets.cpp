/*
 * Turns the targets that bots have stored as entity handles into positions, directions and angles,
 * and searches for the nearest entity. Handles are looked up again on each call, so a target that
 * has gone shows up as no value and callers have to check for it.
 */
#include "simulation/bots/bot_targets.h"

#include "simulation/model/bot_components.h"

namespace romp {
namespace {

std::optional<FixedVector3> PositionOf(const SimFrame& frame, EntityHandle entity) {
    const auto* transform = frame.TryGet<SimTransform>(entity);
    return transform ? std::optional{transform->Position} : std::nullopt;
}

}  // namespace

std::optional<FixedVector3> TargetPointPosition(const SimFrame& frame, EntityHandle bot) {
    return PositionOf(frame, frame.Get<PathHolder>(bot).NearestPoint);
}

std::optional<FixedVector3> DirectionToTarget(const SimFrame& frame, EntityHandle bot) {
    const std::optional<FixedVector3> target = TargetPointPosition(frame, bot);
    if (!target) return std::nullopt;
    return (*target - frame.Get<SimTransform>(bot).Position).Flattened().Normalized();
}

Fixed AngleToFace(const SimTransform& transform, const FixedVector3& direction) {
    // The bot's own facing is levelled too, so a tilt doesn't count towards the angle.
    return Angle(transform.Forward().Flattened(), direction);
}

std::optional<FixedVector3> BallPosition(const SimFrame& frame, EntityHandle bot) {
    return PositionOf(frame, frame.Get<SoccerPathHolder>(bot).NearestBall);
}

void NearestEntity::Consider(EntityHandle candidate) {
    const std::optional<FixedVector3> position = PositionOf(frame, candidate);
    if (!position) return;
    const Fixed distance = Distance(origin, *position);
    // The first candidate with a position is taken whatever its distance, as there is nothing to
    // compare with yet. Height counts in the distance.
    if (nearest && distance >= nearestDistance) return;
    nearest = candidate;
    nearestDistance = distance;
}

}  // namespace romp

#include "platform/sim/bots/bot_node_registration.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/math/trigonometry.h"
#include "simulation/bots/ai_context.h"
#include "simulation/bots/bot_nodes.h"
#include "simulation/bots/bot_targets.h"
#include "simulation/model/bot_components.h"

namespace romp {
namespace {

// A course is run as: ResetTargetPathPoint, FindNearestPathPoint, SetNearestPoint, and then on each arrival
// GetNextPathPoint, SetNearestPoint.

/// Targets the nearest of all the level's path points.
struct FindNearestPathPoint final : BotAction {
    void Update(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        const EntityHandle nearest = FindNearestWith<PathPoint>(frame, context.Transform.Position);
        if (!nearest) return;
        auto& path = frame.Get<PathHolder>(bot);
        path.NearestPoint = nearest;
        auto candidates = frame.Resolve(path.PointsGroup.Points);
        if (!candidates.Contains(nearest)) candidates.Add(nearest);
    }
};

/// Targets the nearest candidate, and picks a spot within its radius to aim at.
struct SetNearestPoint final : BotAction {
    void Update(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        auto& path = frame.Get<PathHolder>(bot);
        NearestEntity search{frame, context.Transform.Position};
        for (const EntityHandle candidate : frame.Resolve(path.PointsGroup.Points)) search.Consider(candidate);
        if (search.Found() == path.NearestPoint) return;

        path.NearestPoint = search.Found();
        path.Offset = FixedVector3::Zero();
        if (!path.NearestPoint) return;
        const int32_t x = frame.Random().NextInclusive(-1, 1);
        const int32_t z = frame.Random().NextInclusive(-1, 1);
        const Fixed distance = frame.Random().NextInclusive(Fixed{0}, frame.Get<PathPoint>(path.NearestPoint).Radius);
        path.Offset = FixedVector3{x, 0, z}.Normalized() * distance;
    }
};

/// Takes one of the reached point's groups as the candidates, with that point's advice for the way there.
struct GetNextPathPoint final : BotAction {
    void Update(SimFrame& frame, EntityHandle bot, const AIContext&) const override {
        auto& path = frame.Get<PathHolder>(bot);
        const auto* reached = frame.TryGet<PathPoint>(path.NearestPoint);
        if (!reached) return;
        const auto groups = frame.Resolve(reached->NextPointGroups);
        if (groups.IsEmpty()) return;

        const PathPointsGroup chosen = groups[frame.Random().Next(0, groups.Count())];
        auto candidates = frame.Resolve(path.PointsGroup.Points);
        candidates.Clear();
        for (const EntityHandle point : frame.Resolve(chosen.Points)) candidates.Add(point);
        path.PathType = reached->Type;
        path.ForwardRays = reached->ForwardRays;
        path.AbyssRays = reached->AbyssRays;
        path.CalculateArriveWithY = reached->CalculateArriveWithY;
    }
};

struct ResetTargetPathPoint final : BotAction {
    void Update(SimFrame& frame, EntityHandle bot, const AIContext&) const override {
        auto& path = frame.Get<PathHolder>(bot);
        path.NearestPoint = {};
        frame.Resolve(path.PointsGroup.Points).Clear();
    }
};

/// Turns on the spot towards the target, slowing down as it lines up. A moving bot faces its motion instead.
struct RotateToThePoint final : BotAction {
    Fixed MaxRotationSpeed;  ///< Degrees per second.
    Fixed MinRotationSpeed;
    Fixed SlowDownAngle;

    ROMP_FIELDS(MaxRotationSpeed, MinRotationSpeed, SlowDownAngle)

    void Update(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        const auto direction = DirectionToTarget(frame, bot);
        if (!direction) return;
        const Fixed angle = AngleToFace(context.Transform, *direction);
        const Fixed speed = angle < SlowDownAngle
                                ? Lerp(MinRotationSpeed, MaxRotationSpeed, Sin(angle / SlowDownAngle * 90))
                                : MaxRotationSpeed;
        const Fixed step = Min(speed * frame.DeltaTime(), angle);
        const bool clockwise = Cross(context.Transform.Forward().Flattened(), *direction).Y > 0;
        const auto turn = FixedQuaternion::AngleAxis(clockwise ? step : -step, FixedVector3::Up());
        context.Transform.Rotation = turn * context.Transform.Rotation;
    }
};

/// Sets a timer to a while in proportion to how far the bot must turn to face its target.
struct SetTimeByAngle final : BotAction {
    BlackboardKey TimerKey;
    Fixed MinTimePer10Degrees;
    Fixed MaxTimePer10Degrees;

    ROMP_FIELDS(TimerKey, MinTimePer10Degrees, MaxTimePer10Degrees)

    void Update(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        const auto direction = DirectionToTarget(frame, bot);
        if (!direction) return;
        const Fixed rate = frame.Random().NextInclusive(MinTimePer10Degrees, MaxTimePer10Degrees);
        context.Blackboard.Set(frame, TimerKey, AngleToFace(context.Transform, *direction) * rate / 10);
    }
};

}  // namespace

void AddPathActions(SimModel& model) {
    AddBotNodes<FindNearestPathPoint, SetNearestPoint, GetNextPathPoint, ResetTargetPathPoint, RotateToThePoint,
                SetTimeByAngle>(model);
}

}  // namespace romp

/*
 * Tells a graph what kind of path a bot is on, whether it has a target and whether it has arrived.
 * Course decisions read PathHolder, which the path actions fill, while ArriveMovePositionTarget
 * reads the spot that the soccer actions write. ArrivePosition takes its target from parameters
 * instead. The arrival checks share IsWithin, so they treat distance and height alike.
 */
#include "platform/sim/bots/bot_node_registration.h"
#include "platform/sim/frame/sim_frame.h"
#include "simulation/bots/ai_context.h"
#include "simulation/bots/bot_nodes.h"
#include "simulation/bots/bot_targets.h"
#include "simulation/model/bot_components.h"
#include "simulation/model/platform_components.h"

namespace romp {
namespace {

// The type comes from the point that the bot last reached, so it describes the way to the present
// target, not what lies beyond it.
template <PathType Type>
struct IsOnPathOfType : BotDecision {
    bool Decide(SimFrame& frame, EntityHandle bot, const AIContext&) const final {
        return frame.Get<PathHolder>(bot).PathType == Type;
    }
};

bool IsWithin(Fixed distance, const FixedVector3& a, const FixedVector3& b, bool countHeight) {
    // Arriving at exactly the given distance counts. From (0, 0, 0) to (3, 5, 4) is 5 without
    // height and about 7.07 with it, so a distance of 5 is enough only when height is ignored.
    return (countHeight ? Distance(a, b) : Distance(a.XZ(), b.XZ())) <= distance;
}

struct IsCommonPath final : IsOnPathOfType<PathType::Common> {};
struct IsPlatformPath final : IsOnPathOfType<PathType::Platform> {};
struct IsFallPath final : IsOnPathOfType<PathType::Fall> {};
struct IsSingleJump final : IsOnPathOfType<PathType::SingleJump> {};
struct IsWallPath final : IsOnPathOfType<PathType::Wall> {};

struct HasTargetPoint final : BotDecision {
    bool Decide(SimFrame& frame, EntityHandle bot, const AIContext&) const override {
        // Only the handle is tested, not whether the point still exists.
        return static_cast<bool>(frame.Get<PathHolder>(bot).NearestPoint);
    }
};

struct HasNextPoint final : BotDecision {
    bool Decide(SimFrame& frame, EntityHandle bot, const AIContext&) const override {
        const auto* target = frame.TryGet<PathPoint>(frame.Get<PathHolder>(bot).NearestPoint);
        // False at the end of a course, where GetNextPathPoint would leave the target and its
        // candidates as they are.
        return target && !frame.Resolve(target->NextPointGroups).IsEmpty();
    }
};

/// Also true without a target, so that a graph falls through to choosing one.
struct ArrivePoint final : BotDecision {
    Fixed ArriveDistance;

    ROMP_FIELDS(ArriveDistance)

    bool Decide(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        const auto& path = frame.Get<PathHolder>(bot);
        const auto target = TargetPointPosition(frame, bot);
        // Arrival is measured to the spot that SetNearestPoint picked within the point's radius,
        // not to the point's centre.
        return !target ||
               IsWithin(ArriveDistance, context.Transform.Position, *target + path.Offset, path.CalculateArriveWithY);
    }
};

struct IsNeedToRotate final : BotDecision {
    Fixed MinAngleToRotate;

    ROMP_FIELDS(MinAngleToRotate)

    bool Decide(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        // A bot in the air is never told to turn on the spot.
        if (!context.Mover.Grounded) return false;
        const auto direction = DirectionToTarget(frame, bot);
        // The direction and angle are worked out just as in RotateToThePoint, so turning brings
        // this angle down. Both use the point without its offset.
        return direction && AngleToFace(context.Transform, *direction) >= MinAngleToRotate;
    }
};

struct ArriveMovePositionTarget final : BotDecision {
    Fixed ArriveDistance;

    ROMP_FIELDS(ArriveDistance)

    bool Decide(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        const auto& target = frame.Get<MovePositionTarget>(bot);
        // The spot may move between ticks as the ball does, so a bot that has arrived can later be
        // on its way again.
        return IsWithin(ArriveDistance, context.Transform.Position, target.MovePosition, target.CalculateArriveWithY);
    }
};

struct ArrivePosition final : BotDecision {
    BotParam<FixedVector3> TargetPosition;
    BotParam<bool> CalculateArriveWithY;
    BotParam<Fixed> DistanceToArrive;

    ROMP_FIELDS(TargetPosition, CalculateArriveWithY, DistanceToArrive)

    bool Decide(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        // The parameters are worked out on each check, in this fixed order. A random distance is
        // therefore drawn anew each time, and reordering the calls could change which random
        // numbers they get.
        const bool countHeight = CalculateArriveWithY->Execute(frame, bot, context);
        const FixedVector3 target = TargetPosition->Execute(frame, bot, context);
        const Fixed distance = DistanceToArrive->Execute(frame, bot, context);
        return IsWithin(distance, context.Transform.Position, target, countHeight);
    }
};

}  // namespace

void AddPathDecisions(SimModel& model) {
    AddBotNodes<IsCommonPath, IsPlatformPath, IsFallPath, IsSingleJump, IsWallPath, HasTargetPoint, HasNextPoint,
                ArrivePoint, IsNeedToRotate, ArriveMovePositionTarget, ArrivePosition>(model);
}

}  // namespace romp

/*
 * Chooses where a soccer bot runs. The nearest ball is stored in SoccerPathHolder, and from it and
 * the other team's goal SoccerCalculateOffset works out MovePositionTarget.
 * SetSpawnPointAsMoveTarget writes the same MovePosition with a place near the bot's start, so
 * whichever of the two ran last decides where the bot heads. A ball has to be chosen before the
 * offset is worked out; without one the previous MovePosition stands.
 */
#include "platform/sim/bots/bot_node_registration.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/physics/physics_queries.h"
#include "simulation/bots/ai_context.h"
#include "simulation/bots/bot_nodes.h"
#include "simulation/bots/bot_targets.h"
#include "simulation/model/bot_components.h"
#include "simulation/model/character_components.h"
#include "simulation/model/level_components.h"

namespace romp {
namespace {

// The first goal of another team in iteration order, or none if there is no such goal.
std::optional<FixedVector3> EnemyGoalPosition(const SimFrame& frame, Team own) {
    for (auto [entity, goal, transform] : frame.Each<SoccerGoal, SimTransform>()) {
        if (goal.Team != own) return transform.Position;
    }
    return std::nullopt;
}

FixedVector3 LevelDirection(const FixedVector3& from, const FixedVector3& to) {
    return (to - from).Flattened().Normalized();
}

struct FindNearestBall final : BotAction {
    void Update(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        // With no ball in the level the earlier choice stays; BallPosition returns none if that
        // ball is gone.
        if (const EntityHandle ball = FindNearestWith<SoccerBall>(frame, context.Transform.Position)) {
            frame.Get<SoccerPathHolder>(bot).NearestBall = ball;
        }
    }
};

struct SoccerResetTargetPathPoint final : BotAction {
    void Update(SimFrame& frame, EntityHandle bot, const AIContext&) const override {
        auto& path = frame.Get<SoccerPathHolder>(bot);
        // PushBall outlives the reset because CalculateOffsets compares it with its next line
        // check to notice a change.
        path = {.PushBall = path.PushBall};
    }
};

/// Aims at a spot near the bot's own start place.
struct SetSpawnPointAsMoveTarget final : BotAction {
    Fixed RandomOffset;

    ROMP_FIELDS(RandomOffset)

    void Update(SimFrame& frame, EntityHandle bot, const AIContext&) const override {
        // The spot lies in a square around the start: with RandomOffset 2 and a start at X 10, X
        // lands between 8 and 12. Each run draws a new spot.
        const Fixed x = frame.Random().NextInclusive(-RandomOffset, RandomOffset);
        const Fixed z = frame.Random().NextInclusive(-RandomOffset, RandomOffset);
        frame.Get<MovePositionTarget>(bot).MovePosition =
            frame.Get<RespawnPosition>(bot).position + FixedVector3{x, 0, z};
    }
};

/// Aims just behind the ball, to run it towards the other team's goal. While the ball is in the way of that spot,
/// it aims beside the ball instead, and so circles it.
struct SoccerCalculateOffset final : BotAction {
    int32_t SoccerBallLayer = 0;  ///< A mask of layers.
    Fixed AvoidanceDistance;

    ROMP_FIELDS(SoccerBallLayer, AvoidanceDistance)

    void Update(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        auto& path = frame.Get<SoccerPathHolder>(bot);
        const auto ball = BallPosition(frame, bot);
        if (!ball) {
            path.Offset = FixedVector3::Zero();
            return;
        }
        const auto goal = EnemyGoalPosition(frame, frame.Get<TeamMarker>(bot).Team);
        // Without a goal to play towards, both the offset and MovePosition keep their last values.
        if (!goal) return;

        CalculateOffsets(frame, path, context.Transform.Position, *ball, *goal);
        frame.Get<MovePositionTarget>(bot).MovePosition = *ball + path.Offset + path.RandomOffset;
    }

    void CalculateOffsets(SimFrame& frame, SoccerPathHolder& path, const FixedVector3& position,
                          const FixedVector3& ball, const FixedVector3& goal) const {
        // With the ball at X 0, the goal at X 10 and AvoidanceDistance 2, this spot is at X -2 and
        // backwards is (-1, 0, 0).
        const FixedVector3 behind = ball - LevelDirection(ball, goal) * AvoidanceDistance;
        const FixedVector3 backwards = LevelDirection(ball, behind);
        const int32_t jitterX = frame.Random().Next(-1, 1);
        const int32_t jitterZ = frame.Random().Next(-1, 1);
        // The line starts at the ball's height, not the bot's, so that it runs level and can meet
        // the ball.
        const auto blocked =
            Linecast(frame, {position.X, ball.Y, position.Z}, behind, QueryKinds::Everything, SoccerBallLayer);

        // PushBall still holds the last outcome, so being equal to blocked means that the outcome
        // has flipped. The jitter is replaced only then, which keeps the target steady between
        // flips. This must come before PushBall is overwritten.
        if (path.PushBall == blocked.has_value()) path.RandomOffset = {jitterX, 0, jitterZ};
        path.PushBall = !blocked;
        // When blocked, the offset points between the side that was hit and the back of the ball:
        // a hit towards (0, 0, 1) at distance 2 gives about (-1.41, 0, 1.41). With a clear line it
        // is half the distance straight back, here (-1, 0, 0).
        path.Offset = blocked ? (LevelDirection(ball, blocked->Point) + backwards).Normalized() * AvoidanceDistance
                              : backwards * AvoidanceDistance / 2;
    }
};

}  // namespace

void AddSoccerActions(SimModel& model) {
    AddBotNodes<FindNearestBall, SoccerResetTargetPathPoint, SetSpawnPointAsMoveTarget, SoccerCalculateOffset>(model);
}

}  // namespace romp

/*
 * Answers questions about the soccer ball: whether there is one, and how it lies relative to the
 * bot. The three distance decisions take the ball from `BallPosition` and answer false when it
 * gives none, so a false can mean either "too far" or "no ball".
 */
#include "platform/sim/bots/bot_node_registration.h"
#include "platform/sim/frame/sim_frame.h"
#include "simulation/bots/ai_context.h"
#include "simulation/bots/bot_nodes.h"
#include "simulation/bots/bot_targets.h"
#include "simulation/model/level_components.h"

namespace romp {
namespace {

/// Is any ball in play, whether or not the bot has chosen it?
struct HasSoccerBall final : BotDecision {
    bool Decide(SimFrame& frame, EntityHandle, const AIContext&) const override {
        return static_cast<bool>(frame.Each<SoccerBall>().First());
    }
};

struct SoccerBallIsCloseByXZ final : BotDecision {
    Fixed MaxDistanceToBeClose;

    ROMP_FIELDS(MaxDistanceToBeClose)

    bool Decide(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        const auto ball = BallPosition(frame, bot);
        // Height is left out: a ball 3 away along X and 4 along Z is at distance 5, however high
        // it flies. The limit itself still counts as close.
        return ball && Distance(ball->XZ(), context.Transform.Position.XZ()) <= MaxDistanceToBeClose;
    }
};

struct SoccerBallIsCloseByY final : BotDecision {
    Fixed MaxDistanceToBeClose;

    ROMP_FIELDS(MaxDistanceToBeClose)

    bool Decide(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        const auto ball = BallPosition(frame, bot);
        return ball && Abs(ball->Y - context.Transform.Position.Y) <= MaxDistanceToBeClose;
    }
};

/// Is the ball's centre at most this far above the bot's feet?
struct SoccerBallBelow final : BotDecision {
    Fixed MinDistanceToBeBelow;

    ROMP_FIELDS(MinDistanceToBeBelow)

    bool Decide(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        const auto ball = BallPosition(frame, bot);
        // The difference is signed, unlike in `SoccerBallIsCloseByY`. With a limit of 0.5, a ball
        // 0.4 above passes, one 0.6 above fails, and one 3 below passes too.
        return ball && ball->Y - context.Transform.Position.Y <= MinDistanceToBeBelow;
    }
};

}  // namespace

void AddSoccerDecisions(SimModel& model) {
    AddBotNodes<HasSoccerBall, SoccerBallIsCloseByXZ, SoccerBallIsCloseByY, SoccerBallBelow>(model);
}

}  // namespace romp

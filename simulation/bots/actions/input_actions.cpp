#include "platform/sim/bots/bot_node_registration.h"
#include "platform/sim/frame/sim_frame.h"
#include "simulation/bots/ai_context.h"
#include "simulation/bots/bot_nodes.h"
#include "simulation/bots/bot_targets.h"
#include "simulation/model/bot_components.h"
#include "simulation/model/character_components.h"

namespace romp {
namespace {

// A bot steers only through its InputHolder. The three actions that set a direction also clear jump and sprint, so a
// state that wants those lists them afterwards.

struct IdleKelto final : BotAction {
    void Update(SimFrame& frame, EntityHandle bot, const AIContext&) const override {
        frame.Get<InputHolder>(bot).SetInput(FixedVector2::Zero(), false, false);
    }
};

/// Heads for the target point. The direction is as long as the way there, so the bot slows down on arrival.
struct MoveToPoint final : BotAction {
    void Update(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        FixedVector2 direction;
        if (const auto target = TargetPointPosition(frame, bot)) {
            direction = (*target + frame.Get<PathHolder>(bot).Offset - context.Transform.Position).XZ();
        }
        frame.Get<InputHolder>(bot).SetInput(direction, false, false);
    }
};

/// Runs at full speed towards the move position.
struct SoccerMove final : BotAction {
    void Update(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        const FixedVector3 way = frame.Get<MovePositionTarget>(bot).MovePosition - context.Transform.Position;
        frame.Get<InputHolder>(bot).SetInput(way.XZ().Normalized(), false, false);
    }
};

struct StartSprint final : BotAction {
    void Update(SimFrame& frame, EntityHandle bot, const AIContext&) const override {
        frame.Get<InputHolder>(bot).Sprint = true;
    }
};

struct StopSprint final : BotAction {
    void Update(SimFrame& frame, EntityHandle bot, const AIContext&) const override {
        frame.Get<InputHolder>(bot).Sprint = false;
    }
};

/// The press lasts until another action rewrites the input.
struct Jump final : BotAction {
    BlackboardKey JumpPauseTimerKey;
    Fixed JumpReloadTime;  ///< Seconds.

    ROMP_FIELDS(JumpPauseTimerKey, JumpReloadTime)

    void Update(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        context.Blackboard.Set(frame, JumpPauseTimerKey, JumpReloadTime);
        frame.Get<InputHolder>(bot).Jump = true;
    }
};

}  // namespace

void AddInputActions(SimModel& model) {
    AddBotNodes<IdleKelto, MoveToPoint, SoccerMove, StartSprint, StopSprint, Jump>(model);
}

}  // namespace romp

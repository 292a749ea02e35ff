#include "platform/sim/bots/bot_node_registration.h"
#include "platform/sim/frame/sim_frame.h"
#include "simulation/bots/ai_context.h"
#include "simulation/bots/bot_nodes.h"
#include "simulation/model/character_components.h"

namespace romp {
namespace {

/// True once the timer would run out in this tick; it then keeps its last value.
bool CountDown(SimFrame& frame, BotBlackboard& blackboard, BlackboardKey timer) {
    const Fixed left = blackboard.Get(frame, timer) - frame.DeltaTime();
    if (left > 0) blackboard.Set(frame, timer, left);
    return left <= 0;
}

/// Lies dead for a while, then asks to respawn.
struct Death final : BotAction {
    BlackboardKey DeathTimerKey;

    ROMP_FIELDS(DeathTimerKey)

    void Update(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        auto& request = frame.Get<RespawnRequest>(bot);
        if (!request.IsActive) request.IsActive = CountDown(frame, context.Blackboard, DeathTimerKey);
    }
};

/// Gives up and goes back to the last checkpoint once the timer has run out.
struct RespawnOnTimerEnd final : BotAction {
    BlackboardKey TimerKey;

    ROMP_FIELDS(TimerKey)

    void Update(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        auto& request = frame.Get<RespawnRequest>(bot);
        auto& state = frame.Get<DeathState>(bot);
        if (request.IsActive || state.IsDead || context.Blackboard.Get(frame, TimerKey) > 0) return;
        state.IsDead = true;
        request.IsActive = true;
    }
};

/// Waits at the finish for a while, then starts over.
struct Finish final : BotAction {
    BlackboardKey TimerKey;

    ROMP_FIELDS(TimerKey)

    void Update(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        if (!frame.Has<Finished>(bot) || frame.Has<RespawnAtRandomRespawnPointComp>(bot)) return;
        if (CountDown(frame, context.Blackboard, TimerKey)) frame.Add<RespawnAtRandomRespawnPointComp>(bot);
    }
};

struct RespawnAtRandomRespawnPoint final : BotAction {
    void Update(SimFrame& frame, EntityHandle bot, const AIContext&) const override {
        frame.Add<RespawnAtRandomRespawnPointComp>(bot);
    }
};

}  // namespace

void AddRespawnActions(SimModel& model) {
    AddBotNodes<Death, RespawnOnTimerEnd, Finish, RespawnAtRandomRespawnPoint>(model);
}

}  // namespace romp

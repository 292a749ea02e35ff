/*
 * Starts and runs down the timers that bot graphs wait on. The nodes keep no state of their own:
 * each is given a blackboard key, so a reset, a countdown and a decision work together when the
 * graph gives them the same key. A countdown takes off one tick's time per run, so a timer stands
 * still while its countdown node isn't run.
 */
#include "platform/sim/bots/bot_node_registration.h"
#include "platform/sim/frame/sim_frame.h"
#include "simulation/bots/ai_context.h"
#include "simulation/bots/bot_nodes.h"

namespace romp {
namespace {

// Timers are blackboard entries, in seconds. One has run out at 0 or less.

struct ResetTimer final : BotAction {
    BlackboardKey TimerKey;
    Fixed DefaultTimerValue;

    ROMP_FIELDS(TimerKey, DefaultTimerValue)

    void Update(SimFrame& frame, EntityHandle, const AIContext& context) const override {
        context.Blackboard.Set(frame, TimerKey, DefaultTimerValue);
    }
};

struct ResetTimerWithAiParam final : BotAction {
    BlackboardKey TimerKey;
    BotParam<Fixed> DefaultValue;

    ROMP_FIELDS(TimerKey, DefaultValue)

    void Update(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        // The value is worked out afresh at each reset and may depend on the bot, unlike the fixed
        // number in ResetTimer.
        context.Blackboard.Set(frame, TimerKey, DefaultValue->Execute(frame, bot, context));
    }
};

struct ResetDeathTimer final : BotAction {
    Fixed DeathTimerStartValue;
    Fixed DeathTimerRandomOffset;
    BlackboardKey DeathTimerKey;

    ROMP_FIELDS(DeathTimerStartValue, DeathTimerRandomOffset, DeathTimerKey)

    void Update(SimFrame& frame, EntityHandle, const AIContext& context) const override {
        // A start value of 3 with an offset of 1 gives 2 to 4 seconds. An offset larger than the
        // start value can give a timer that has already run out.
        const Fixed offset = frame.Random().NextInclusive(-DeathTimerRandomOffset, DeathTimerRandomOffset);
        context.Blackboard.Set(frame, DeathTimerKey, DeathTimerStartValue + offset);
    }
};

struct ResetJumpPause final : BotAction {
    BlackboardKey JumpPauseTimerKey;

    ROMP_FIELDS(JumpPauseTimerKey)

    void Update(SimFrame& frame, EntityHandle, const AIContext& context) const override {
        // At 0 the pause counts as over, so CanJump with this key no longer waits for it.
        context.Blackboard.Set(frame, JumpPauseTimerKey, 0);
    }
};

/// Runs a timer down.
struct ReloadJump final : BotAction {
    BlackboardKey JumpPauseTimerKey;

    ROMP_FIELDS(JumpPauseTimerKey)

    void Update(SimFrame& frame, EntityHandle, const AIContext& context) const override {
        const Fixed left = context.Blackboard.Get(frame, JumpPauseTimerKey);
        // The last step may end below 0, as 0.01 less a tick of 0.02 gives -0.01, and then the
        // timer rests there.
        if (left > 0) context.Blackboard.Set(frame, JumpPauseTimerKey, left - frame.DeltaTime());
    }
};

/// Runs a timer down while the bot is on the ground.
struct ReduceTimerBeforeStay final : BotAction {
    BlackboardKey Key;

    ROMP_FIELDS(Key)

    void Update(SimFrame& frame, EntityHandle, const AIContext& context) const override {
        const Fixed left = context.Blackboard.Get(frame, Key);
        // A timer at exactly 0 still takes one more step. With ticks of 0.5, a timer at 0.5 goes
        // to 0, then to -0.5, and stops there.
        if (context.Mover.Grounded && left >= 0) context.Blackboard.Set(frame, Key, left - frame.DeltaTime());
    }
};

}  // namespace

void AddTimerActions(SimModel& model) {
    AddBotNodes<ResetTimer, ResetTimerWithAiParam, ResetDeathTimer, ResetJumpPause, ReloadJump, ReduceTimerBeforeStay>(
        model);
}

}  // namespace romp

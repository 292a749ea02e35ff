/*
 * Decides by numbers on the bot's blackboard and by chance. Asking whether a timer is over can
 * also restart it, so those decisions may change the frame and the number of times they are asked
 * matters. Nothing here counts a timer down.
 */
#include "platform/sim/bots/bot_node_registration.h"
#include "platform/sim/frame/sim_frame.h"
#include "simulation/bots/ai_context.h"
#include "simulation/bots/bot_nodes.h"

namespace romp {
namespace {

bool HasRunOut(SimFrame& frame, BotBlackboard& blackboard, BlackboardKey timer, bool reset, Fixed resetTo) {
    // Exactly 0 counts as run out. The restart is written only in a call that returns true, so
    // with a positive `resetTo` the next call answers false until the timer has run out again.
    if (blackboard.Get(frame, timer) > 0) return false;
    if (reset) blackboard.Set(frame, timer, resetTo);
    return true;
}

struct TimerIsOver final : BotDecision {
    BlackboardKey Key;
    Fixed DefaultValue;
    bool Reset = false;  ///< A timer that has run out starts again from `DefaultValue`.

    ROMP_FIELDS(Key, DefaultValue, Reset)

    bool Decide(SimFrame& frame, EntityHandle, const AIContext& context) const override {
        return HasRunOut(frame, context.Blackboard, Key, Reset, DefaultValue);
    }
};

/// As `TimerIsOver`. The function runs on every call, whether or not its value is used.
struct TimerIsOverWithAiParam final : BotDecision {
    BlackboardKey Key;
    BotParam<Fixed> DefaultValue;
    bool Reset = false;

    ROMP_FIELDS(Key, DefaultValue, Reset)

    bool Decide(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        return HasRunOut(frame, context.Blackboard, Key, Reset, DefaultValue->Execute(frame, bot, context));
    }
};

struct BlackboardIsLessThenFP final : BotDecision {
    BlackboardKey Key;
    Fixed CompareValue;

    ROMP_FIELDS(Key, CompareValue)

    bool Decide(SimFrame& frame, EntityHandle, const AIContext& context) const override {
        // Strictly less: a value equal to `CompareValue` gives false.
        return context.Blackboard.Get(frame, Key) < CompareValue;
    }
};

struct RandomTrue final : BotDecision {
    Fixed Chance;  ///< 0 to 1, each time it is asked.

    ROMP_FIELDS(Chance)

    bool Decide(SimFrame& frame, EntityHandle, const AIContext&) const override {
        // Both ends can be drawn, so a `Chance` of 1 is true every time. Each call takes a new
        // number from the frame's generator.
        return frame.Random().NextInclusive(Fixed{0}, Fixed{1}) <= Chance;
    }
};

}  // namespace

void AddTimerDecisions(SimModel& model) {
    AddBotNodes<TimerIsOver, TimerIsOverWithAiParam, BlackboardIsLessThenFP, RandomTrue>(model);
}

}  // namespace romp

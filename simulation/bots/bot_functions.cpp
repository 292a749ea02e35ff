/*
 * Supplies values that graph nodes work out when they need them, in place of fixed numbers. A node
 * such as ArrivePosition calls Execute through its parameters on each run, so a result can differ
 * from one call to the next.
 */
#include "platform/sim/bots/bot_node_registration.h"
#include "platform/sim/frame/sim_frame.h"
#include "simulation/bots/ai_context.h"
#include "simulation/bots/bot_nodes.h"
#include "simulation/model/bot_components.h"
#include "simulation/model/character_components.h"

namespace romp {
namespace {

/// Both bounds are possible.
struct GetRandom final : BotFunction<Fixed> {
    Fixed MinValue;
    Fixed MaxValue;

    ROMP_FIELDS(MinValue, MaxValue)

    Fixed Execute(SimFrame& frame, EntityHandle, const AIContext&) const override {
        // Each call draws again; a caller that needs a steady value must store it, as
        // ResetTimerWithAiParam does in a timer.
        return frame.Random().NextInclusive(MinValue, MaxValue);
    }
};

struct SumFP final : BotFunction<Fixed> {
    Fixed Value1;
    Fixed Value2;

    ROMP_FIELDS(Value1, Value2)

    Fixed Execute(SimFrame&, EntityHandle, const AIContext&) const override { return Value1 + Value2; }
};

struct GetRespawnPosition final : BotFunction<FixedVector3> {
    FixedVector3 Execute(SimFrame& frame, EntityHandle bot, const AIContext&) const override {
        return frame.Get<RespawnPosition>(bot).position;
    }
};

struct CalculateArriveWithY final : BotFunction<bool> {
    bool Execute(SimFrame& frame, EntityHandle bot, const AIContext&) const override {
        // The bot must have a MovePositionTarget, which course bots made from players are not
        // given.
        return frame.Get<MovePositionTarget>(bot).CalculateArriveWithY;
    }
};

}  // namespace

void AddBotFunctions(SimModel& model) {
    AddBotNodes<GetRandom, SumFP, GetRespawnPosition, CalculateArriveWithY>(model);
}

}  // namespace romp

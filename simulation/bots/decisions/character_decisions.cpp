/*
 * Answers a graph's questions about the bot's own character, such as whether it may jump, has died
 * or has stamina left. The decisions only read state, so asking them repeatedly or in another
 * order changes nothing.
 */
#include "platform/sim/bots/bot_node_registration.h"
#include "platform/sim/frame/sim_frame.h"
#include "simulation/bots/ai_context.h"
#include "simulation/bots/bot_nodes.h"
#include "simulation/model/character_components.h"
#include "simulation/model/character_configs.h"
#include "simulation/model/game_init_data.h"

namespace romp {
namespace {

struct IsGrounded : BotDecision {
    bool Decide(SimFrame&, EntityHandle, const AIContext& context) const override { return context.Mover.Grounded; }
};

/// A second name for `IsGrounded`.
struct Graunded final : IsGrounded {};

struct HasAirJump final : BotDecision {
    bool Decide(SimFrame&, EntityHandle, const AIContext& context) const override {
        // This looks at the flag alone, so it can also be true on the ground.
        return !context.PlatformController.HasDoubleJumped;
    }
};

struct CanJump final : BotDecision {
    BlackboardKey JumpPauseTimerKey;

    ROMP_FIELDS(JumpPauseTimerKey)

    bool Decide(SimFrame& frame, EntityHandle, const AIContext& context) const override {
        // The pause must be over, and the bot must either stand on the ground or still have its
        // air jump. In the air with the pause at 0 and no double jump made, it can jump; with 0.3
        // seconds left it can't, even on the ground.
        return context.Blackboard.Get(frame, JumpPauseTimerKey) <= 0 &&
               (context.Mover.Grounded || !context.PlatformController.HasDoubleJumped);
    }
};

struct IsDead final : BotDecision {
    bool Decide(SimFrame& frame, EntityHandle bot, const AIContext&) const override {
        return IsCharacterDead(frame, bot);
    }
};

struct IsFinish final : BotDecision {
    bool Decide(SimFrame& frame, EntityHandle bot, const AIContext&) const override { return frame.Has<Finished>(bot); }
};

struct EnoughSprintByPercentage final : BotDecision {
    Fixed MinValueToBeEnough;  ///< A share of full stamina, 0 to 1.

    ROMP_FIELDS(MinValueToBeEnough)

    bool Decide(SimFrame& frame, EntityHandle bot, const AIContext&) const override {
        const auto* sprint = frame.TryGet<SprintController>(bot);
        const Fixed full = frame.Assets().Get(GetGameInitData(frame).SprintConfig).MaxStamina;
        // Stamina 30 of 100 is a share of 0.3, which is enough for a minimum of 0.25. A bot
        // without a SprintController counts as having none left.
        return (sprint ? sprint->Stamina / full : 0) >= MinValueToBeEnough;
    }
};

}  // namespace

void AddCharacterDecisions(SimModel& model) {
    AddBotNodes<IsGrounded, Graunded, HasAirJump, CanJump, IsDead, IsFinish, EnoughSprintByPercentage>(model);
}

}  // namespace romp

/*
 * Runs the state machine of each entity that has all five bot components, first setting up those
 * whose agent has no root yet. A character that is turned into a bot in mid-match therefore needs
 * no setup of its own beyond those components.
 */
#include "simulation/bots/ai_system.h"

#include "platform/sim/bots/bot_agent.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/physics/character_mover.h"
#include "simulation/bots/ai_context.h"
#include "simulation/model/bot_components.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/platform_components.h"

namespace romp {
namespace {

void InitializeBot(SimFrame& frame, EntityHandle bot, BotAgent& agent, const AIContext& context) {
    const GameInitData& level = GetGameInitData(frame);
    // Soccer bots have no PathHolder, so the candidate list is cleared only where there is one.
    if (auto* path = frame.TryGet<PathHolder>(bot)) frame.Resolve(path->PointsGroup.Points).Clear();
    // The blackboard is filled first, because the agent receives it through the context when it
    // starts.
    context.Blackboard.Initialize(frame, frame.Assets().Get(level.BlackboardInitializer));
    agent.Initialize(frame, bot, context, level.HfsmRoot);
}

}  // namespace

void AISystem::Update(SimFrame& frame) {
    for (auto [bot, agent, mover, controller, transform, blackboard] :
         frame.Each<BotAgent, CharacterMover, PlayerPlatformController, SimTransform, BotBlackboard>()) {
        const AIContext context{mover, controller, transform, blackboard};
        if (!agent.Root) InitializeBot(frame, bot, agent, context);
        agent.Update(frame, frame.DeltaTime(), bot, context);
    }
}

}  // namespace romp

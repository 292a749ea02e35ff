/*
 * Runs a bot through its graph of nested states. Besides its root, the agent stores only the
 * innermost state and the time spent at each depth; a short-lived `Walk` finds the surrounding
 * states through that state's path. A tick takes at most one transition before the update actions
 * run.
 */
#include "platform/sim/bots/bot_agent.h"

#include "platform/sim/frame/sim_frame.h"

namespace romp {
namespace {

/// One agent's walk through its graph during one tick.
class Walk {
public:
    Walk(BotAgent& agent, SimFrame& frame, EntityHandle bot, const AIContext& context)
        : agent(agent), states(frame.Assets().Get(agent.Root).States), frame(frame), bot(bot), context(context) {}

    void Enter(int target, size_t fromDepth) {
        // This comes first because `Path` and `StateAt` depend on it. A target with inner states
        // leads down to its first leaf.
        agent.CurrentState = states[target].FirstLeaf;
        for (size_t depth = fromDepth; depth < Path().size(); ++depth) {
            agent.StateTimes[depth] = 0;
            Run(StateAt(depth).OnEnter);
        }
    }

    void Tick(Fixed deltaTime) {
        if (const HfsmTransition* transition = FirstToFire()) MoveTo(transition->Target);
        for (size_t depth = 0; depth < Path().size(); ++depth) {
            // Time is added after transitions are tested. With ticks of 0.25 and an `After` of
            // 0.5, a state entered by a transition in one tick can be left two ticks later.
            agent.StateTimes[depth] += deltaTime;
            Run(StateAt(depth).OnUpdate);
        }
    }

private:
    const std::vector<int>& Path() const { return states.at(agent.CurrentState).Path; }
    const HfsmState& StateAt(size_t depth) const { return states[Path()[depth]]; }

    void Run(const std::vector<BotNodeRef<BotAction>>& actions) const {
        for (const auto& action : actions) action->Update(frame, bot, context);
    }

    const HfsmTransition* FirstToFire() const {
        for (size_t depth = 0; depth < Path().size(); ++depth) {
            for (const HfsmTransition& transition : StateAt(depth).Transitions) {
                if (agent.StateTimes[depth] >= transition.After && transition.If.Holds(frame, bot, context)) {
                    return &transition;
                }
            }
        }
        return nullptr;
    }

    void MoveTo(int target) {
        // The states around both ends stay entered. The target itself is always entered anew.
        const std::vector<int>& destination = states[target].Path;
        size_t shared = 0;
        // The `shared + 1` keeps the target out of the shared part. Going from path [0, 1, 2] to
        // target 1 with path [0, 1] gives 1, so states 2 and 1 are left and 1 is entered again.
        while (shared + 1 < destination.size() && shared < Path().size() && Path()[shared] == destination[shared]) {
            ++shared;
        }
        // Exit actions run from the inside out, and before `Enter` replaces the current state that
        // the path comes from.
        for (size_t depth = Path().size(); depth > shared; --depth) Run(StateAt(depth - 1).OnExit);
        Enter(target, shared);
    }

    BotAgent& agent;
    const std::vector<HfsmState>& states;
    SimFrame& frame;
    EntityHandle bot;
    const AIContext& context;
};

}  // namespace

void BotAgent::Initialize(SimFrame& frame, EntityHandle bot, const AIContext& context, AssetRef<HfsmRoot> root) {
    // Must be set before the walk is built, since its constructor looks up the states through it.
    Root = root;
    Walk{*this, frame, bot, context}.Enter(0, 0);
}

void BotAgent::Update(SimFrame& frame, Fixed deltaTime, EntityHandle bot, const AIContext& context) {
    Walk{*this, frame, bot, context}.Tick(deltaTime);
}

}  // namespace romp

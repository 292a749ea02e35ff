#pragma once

#include <string>
#include <vector>

#include "platform/sim/bots/bot_blackboard.h"
#include "platform/sim/bots/bot_node.h"

namespace romp {

/// A decision, or a combination of them: `[a, b]` needs all, `{"Any": [a, b]}` one, and `{"Not": a}` the opposite.
/// They are asked in order until the answer is known; an empty list is true.
struct HfsmCondition {
    enum class Rule { Decision, All, Any, Not };

    Rule Combination = Rule::All;
    BotNodeRef<BotDecision> Decision;
    std::vector<HfsmCondition> Operands;

    bool Holds(SimFrame& frame, EntityHandle bot, const AIContext& context) const;
    void Read(const Json& json, AssetReader& reader);
};

struct HfsmTransition {
    Fixed After;  ///< Seconds that the bot must have spent in the state.
    HfsmCondition If;
    Json To;  ///< The name of any state of the graph.
    int Target = 0;

    ROMP_FIELDS(After, If, To)

    void Validate(const Json& json) const {
        if (!To.IsString()) json.Fail("\"To\" must name a state");
    }
};

struct HfsmState {
    std::string Name;
    std::vector<BotNodeRef<BotAction>> OnEnter;
    std::vector<BotNodeRef<BotAction>> OnUpdate;
    std::vector<BotNodeRef<BotAction>> OnExit;
    std::vector<HfsmTransition> Transitions;
    Json States;  ///< The states inside this one, if any; entering it enters the first.

    std::vector<int> Path;  ///< From the outermost state down to this one.
    int FirstLeaf = 0;      ///< Where entering this state ends up.

    ROMP_FIELDS(Name, OnEnter, OnUpdate, OnExit, Transitions, States)
};

/// A bot's behaviour graph, a hierarchical state machine: `{"States": [...]}`. The first state is where bots start.
struct HfsmRoot {
    static constexpr int MaxDepth = 4;

    std::vector<HfsmState> States;  ///< All of them, each before those inside it.

    void Read(const Json& json, AssetReader& reader);
    /// Throws a `JsonError` for a key that the graph uses and the blackboard does not declare.
    void CheckKeys(const BlackboardInitializer& blackboard) const;

private:
    void ReadStates(const Json& list, const std::vector<int>& parentPath, AssetReader& reader);
    int FindState(std::string_view name) const;

    std::vector<Json> keys;
};

}  // namespace romp

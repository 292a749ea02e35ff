/*
 * Reads a graph of nested states into one flat list and evaluates the conditions of its
 * transitions. Each state is stored ahead of its inner states, with its path from the outermost
 * state and the leaf that entering it leads to. Targets are resolved once all states are in, as a
 * transition may name a later one.
 */
#include "platform/sim/bots/hfsm_root.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/sim/assets/asset_reader.h"

namespace romp {

bool HfsmCondition::Holds(SimFrame& frame, EntityHandle bot, const AIContext& context) const {
    const auto holds = [&](const HfsmCondition& operand) { return operand.Holds(frame, bot, context); };
    switch (Combination) {
        case Rule::Decision: return Decision->Decide(frame, bot, context);
        case Rule::Any: return std::ranges::any_of(Operands, holds);
        case Rule::Not: return !holds(Operands.front());
        case Rule::All: break;
    }
    // With no operands this holds, whereas `Any` does not. Both stop at the first operand that
    // settles the result, so the decisions after it are not asked.
    return std::ranges::all_of(Operands, holds);
}

void HfsmCondition::Read(const Json& json, AssetReader& reader) {
    const auto isOnly = [&](std::string_view key) {
        return json.IsObject() && json.Members().size() == 1 && json.Find(key);
    };
    if (json.IsArray()) {
        ReadJson(json, Operands, reader);
    } else if (isOnly("Any")) {
        Combination = Rule::Any;
        ReadJson(json.At("Any"), Operands, reader);
    } else if (isOnly("Not")) {
        Combination = Rule::Not;
        Operands.emplace_back().Read(json.At("Not"), reader);
    } else {
        // An object whose only key is "Any" or "Not" never gets here, so a decision of that name
        // could not be given parameters.
        Combination = Rule::Decision;
        Decision.Read(json, reader);
    }
}

void HfsmRoot::Read(const Json& json, AssetReader& reader) {
    for (const JsonMember& member : json.Members()) {
        if (member.Key != "States") member.Value.Fail("unknown field");
    }
    reader.BlackboardKeys = &keys;
    ReadStates(json.At("States"), {}, reader);
    reader.BlackboardKeys = nullptr;

    for (HfsmState& state : States) {
        for (HfsmTransition& transition : state.Transitions) {
            transition.Target = FindState(transition.To.AsString());
            if (transition.Target < 0) transition.To.Fail(fmt::format("no state named {}", transition.To.Dump()));
        }
    }
}

void HfsmRoot::ReadStates(const Json& list, const std::vector<int>& parentPath, AssetReader& reader) {
    if (list.Items().empty()) list.Fail("needs at least one state");
    if (parentPath.size() == MaxDepth) list.Fail(fmt::format("states nest at most {} deep", MaxDepth));

    for (const Json& json : list.Items()) {
        auto state = ReadJsonAs<HfsmState>(json, reader);
        // Names must be unique in the whole graph, not just among siblings, because transitions
        // find their target by name alone. The test comes before the state is added, or it would
        // find itself.
        if (FindState(json.At("Name").AsString()) >= 0) json.At("Name").Fail("another state has the same name");

        const int place = static_cast<int>(States.size());
        std::vector<int> path = parentPath;
        path.push_back(place);
        // Taken out while `state` is still whole, as it is moved into the list below.
        const Json inner = std::exchange(state.States, {});
        state.Path = path;
        States.push_back(std::move(state));

        if (!inner.IsNull()) ReadStates(inner, path, reader);
        // The first inner state sits right behind this one, and the recursion has already set its
        // leaf. If A holds B and D, and B holds C, the places are A 0, B 1, C 2, D 3, and both A
        // and B lead to 2. The state is looked up by index because the recursion may have
        // reallocated the list.
        States[place].FirstLeaf = inner.IsNull() ? place : States[place + 1].FirstLeaf;
    }
}

int HfsmRoot::FindState(std::string_view name) const {
    const auto found = std::ranges::find(States, name, &HfsmState::Name);
    return found == States.end() ? -1 : static_cast<int>(found - States.begin());
}

// For a bot whose blackboard starts from the same initializer, passing this check means that the
// graph's keys do not make `BotBlackboard::IndexOf` throw during a match.
void HfsmRoot::CheckKeys(const BlackboardInitializer& blackboard) const {
    for (const Json& key : keys) {
        if (!blackboard.Entries.contains(key.AsString())) {
            key.Fail(fmt::format("the level's blackboard has no entry named {}", key.Dump()));
        }
    }
}

}  // namespace romp

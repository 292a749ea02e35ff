/*
 * Supplies the reader for each registered node type, which builds the node, fills in its
 * parameters and rejects it if a blackboard key or a nested node is left empty.
 */
#pragma once

#include "platform/sim/assets/asset_reader.h"
#include "platform/sim/bots/bot_blackboard.h"
#include "platform/sim/bots/bot_node.h"

namespace romp {

template <class Node>
std::shared_ptr<void> ReadNodeOfType(const Json& json, AssetReader& reader) {
    const auto node = std::make_shared<Node>();
    if (json.IsObject()) ReadJson(json.Members().front().Value, *node, reader);
    ForEachField(*node, [&]<class Field>(std::string_view name, const Field& field) {
        if constexpr (std::is_same_v<Field, BlackboardKey> || IsInstanceOf<Field, BotNodeRef>) {
            if (!field) json.Fail("the parameter " + std::string{name} + " is missing");
        }
    });
    // Converted to the base class before the type is erased, because `BotNodeRef` casts the void
    // pointer straight back to that base.
    return std::shared_ptr<typename Node::Kind>{node};
}

/// Lets graphs name these actions, decisions and functions.
template <class... Nodes>
void AddBotNodes(SimModel& model) {
    (model.BotNodes.push_back({TypeName<Nodes>(), KeyOfType<typename Nodes::Kind>, &ReadNodeOfType<Nodes>}), ...);
}

}  // namespace romp

/*
 * Picks the reader for a node by its name and kind.
 */
#include "platform/sim/bots/bot_node.h"

#include <fmt/core.h>

#include "platform/sim/assets/asset_reader.h"

namespace romp {

std::shared_ptr<void> ReadBotNode(const Json& json, AssetReader& reader, TypeKey kind, std::string_view kindName) {
    if (!json.IsString() && json.Members().size() != 1) json.Fail("expected one node");
    const std::string& name = json.IsString() ? json.AsString() : json.Members().front().Key;
    for (const AssetClass& node : reader.Model().BotNodes) {
        // Matching the kind as well as the name is what makes the cast in `BotNodeRef::Read`
        // valid, as the pointer returned has lost its type.
        if (node.Name == name && node.Type == kind) return node.Read(json, reader);
    }
    json.Fail(fmt::format("no {} named \"{}\" fits here", kindName, name));
}

}  // namespace romp

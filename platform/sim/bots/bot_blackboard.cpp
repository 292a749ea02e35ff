/*
 * Keeps a bot's named values in a frame dictionary, under ids made from the names. Graph keys and
 * declared entries both go through `KeyId`, so equal names meet at the same id.
 */
#include "platform/sim/bots/bot_blackboard.h"

#include "platform/sim/assets/asset_reader.h"
#include "platform/sim/frame/sim_frame.h"

namespace romp {
namespace {

uint64_t KeyId(std::string_view name) { return AssetHandle::FromName(name).Id; }

}  // namespace

void BlackboardKey::Read(const Json& json, AssetReader& reader) {
    Id = KeyId(json.AsString());
    // `HfsmRoot::Read` points this at its own list while it reads a graph, and `CheckKeys` later
    // looks the collected names up in a blackboard's entries.
    reader.BlackboardKeys->push_back(json);
}

void BotBlackboard::Initialize(SimFrame& frame, const BlackboardInitializer& initializer) {
    auto entries = frame.Resolve(Entries);
    entries.Allocate(static_cast<int>(initializer.Entries.size()));
    for (const auto& [name, value] : initializer.Entries) entries.Add({KeyId(name), value});
}

Fixed BotBlackboard::Get(const SimFrame& frame, BlackboardKey key) const {
    return frame.Resolve(Entries)[IndexOf(frame, key)].Value;
}

void BotBlackboard::Set(SimFrame& frame, BlackboardKey key, Fixed value) {
    frame.Resolve(Entries)[IndexOf(frame, key)].Value = value;
}

int BotBlackboard::IndexOf(const SimFrame& frame, BlackboardKey key) const {
    const int index = frame.Resolve(Entries).IndexOf(key.Id);
    if (index < 0) throw std::logic_error("A bot's blackboard lacks an entry that its graph uses");
    return index;
}

}  // namespace romp

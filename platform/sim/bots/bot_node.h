#pragma once

#include <memory>

#include "platform/sim/frame/sim_model.h"

namespace romp {

/// What every node is handed about the bot it runs for. The game defines it.
struct AIContext;

// A node is part of an asset that all bots share, so it holds only its parameters, named by its field list.

class BotAction {
public:
    using Kind = BotAction;
    virtual ~BotAction() = default;
    virtual void Update(SimFrame& frame, EntityHandle bot, const AIContext& context) const = 0;

    ROMP_FIELDS()
};

class BotDecision {
public:
    using Kind = BotDecision;
    virtual ~BotDecision() = default;
    virtual bool Decide(SimFrame& frame, EntityHandle bot, const AIContext& context) const = 0;

    ROMP_FIELDS()
};

template <class Value>
class BotFunction {
public:
    using Kind = BotFunction;
    virtual ~BotFunction() = default;
    virtual Value Execute(SimFrame& frame, EntityHandle bot, const AIContext& context) const = 0;

    ROMP_FIELDS()
};

/// Reads `"Name"` or `{"Name": {parameters}}` as a node whose base class is `kind`.
std::shared_ptr<void> ReadBotNode(const Json& json, AssetReader& reader, TypeKey kind, std::string_view kindName);

/// A graph's hold on one of its nodes.
template <class Kind>
struct BotNodeRef {
    std::shared_ptr<const Kind> Node;

    const Kind* operator->() const { return Node.get(); }
    explicit operator bool() const { return Node != nullptr; }
    void Read(const Json& json, AssetReader& reader) {
        Node = std::static_pointer_cast<Kind>(ReadBotNode(json, reader, KeyOfType<Kind>, TypeName<Kind>()));
    }
};

/// A node's parameter that a function supplies anew each time it is read.
template <class Value>
using BotParam = BotNodeRef<BotFunction<Value>>;

}  // namespace romp

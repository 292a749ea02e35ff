/*
 * Files each component type under a unique name, and reports an unknown name against the JSON that
 * used it.
 */
#include "platform/engine/scene/component_registry.h"

#include <fmt/core.h>

namespace romp {

const ComponentType& ComponentRegistry::Get(std::string_view name, const Json& where) const {
    const auto type = types.find(name);
    if (type == types.end()) where.Fail(fmt::format("no component named \"{}\"", name));
    return type->second;
}

ComponentType& ComponentRegistry::Add(std::string_view name, ComponentType type) {
    const auto [entry, isNew] = types.emplace(name, std::move(type));
    if (!isNew) throw std::logic_error(fmt::format("the component {} is registered twice", name));
    // Bound through the base class, so every type has it. An operation added later under the same
    // name replaces it.
    OperationList<Component>{entry->second}.Operation("SetEnabled", &Component::SetEnabled);
    return entry->second;
}

}  // namespace romp

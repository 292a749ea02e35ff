#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/json_read.h"
#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/reference_lookup.h"

namespace romp {

/// Something that a scene can ask a component to do; see SceneEvent.
struct ComponentOperation {
    using Call = std::function<void(Component&)>;

    bool TakesArgument = false;
    /// Reads the argument, throwing if it is of the wrong kind.
    std::function<Call(const Json& argument)> Bind;
};

/// What the engine knows of one kind of component.
struct ComponentType {
    std::unique_ptr<Component> (*Create)();
    void (*ReadFields)(const Json& json, Component& component);
    Component* (*FindOn)(const SceneObject& object);
    std::map<std::string, ComponentOperation, std::less<>> Operations;
};

/// Names the operations of a component that has just been registered.
template <class T>
class OperationList {
public:
    explicit OperationList(ComponentType& type) : type(type) {}

    /// A member function with no argument, or one of any type that can be read from JSON.
    template <class Result, class Owner, class... Argument>
    OperationList& Operation(std::string name, Result (Owner::*method)(Argument...)) {
        return Add<std::decay_t<Argument>...>(std::move(name), method);
    }
    template <class Result, class Owner, class... Argument>
    OperationList& Operation(std::string name, Result (Owner::*method)(Argument...) const) {
        return Add<std::decay_t<Argument>...>(std::move(name), method);
    }
    template <class Result, class... Argument>
    OperationList& Operation(std::string name, Result (*function)(Argument...)) {
        return Add<std::decay_t<Argument>...>(std::move(name),
                                              [function](T&, Argument... argument) { function(argument...); });
    }

private:
    template <class... Argument, class Callable>
    OperationList& Add(std::string name, Callable callable) {
        static_assert(sizeof...(Argument) <= 1, "an operation takes at most one argument");
        const auto bind = [callable]([[maybe_unused]] const Json& json) -> ComponentOperation::Call {
            return [callable, ... argument = ReadJsonAs<Argument>(json)](Component& component) {
                std::invoke(callable, static_cast<T&>(component), argument...);
            };
        };
        type.Operations[std::move(name)] = {sizeof...(Argument) == 1, bind};
        return *this;
    }

    ComponentType& type;
};

/// The components that scenes can name. Each folder has a function that adds its own:
///
///     void RegisterShopComponents(ComponentRegistry& registry) {
///         registry.Add<ShopItem>();
///         registry.Add<ShopManager>().Operation("InitializeUI", &ShopManager::InitializeUI);
///     }
class ComponentRegistry {
public:
    /// A name can be taken only once.
    template <class T>
    OperationList<T> Add(std::string_view name = TypeName<T>()) {
        const auto create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        const auto findOn = [](const SceneObject& object) -> Component* { return object.Find<T>(); };
        return OperationList<T>{Add(name, {create, &ReadFields<T>, findOn})};
    }

    /// Fails `where` for an unknown name.
    const ComponentType& Get(std::string_view name, const Json& where) const;

private:
    template <class T>
    static void ReadFields(const Json& json, Component& component) {
        if constexpr (HasFields<T>) {
            ReadJson(json, static_cast<T&>(component));
        } else if (!json.Members().empty()) {
            json.Members().front().Value.Fail("unknown field");
        }
    }

    ComponentType& Add(std::string_view name, ComponentType type);

    std::map<std::string, ComponentType, std::less<>> types;
};

}  // namespace romp

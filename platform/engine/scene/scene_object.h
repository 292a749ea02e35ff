#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/layer.h"
#include "platform/engine/scene/ref.h"
#include "platform/engine/scene/transform.h"

namespace romp {

class Component;
class LifeCycle;

/// Whether a search enters objects that are not active.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when an object gets a new parent.
enum class KeepPose { World, Local };

/// A thing in a scene: a transform, components and children. The engine owns it; make one with
/// Scenes().CreateObject, AddChild or ObjectTemplate::Instantiate, and hold on to it with a Ref.
/// Searches go parents first and in child order, and pass over whatever is being destroyed.
class SceneObject final : public Referent {
public:
    ~SceneObject();

    std::string Name;
    std::string Tag;
    romp::Layer Layer = romp::Layer::Default;

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    /// The object's own switch.
    bool IsActive() const { return active; }
    /// On, as are all its parents, in a scene that is open.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Creates, enables or disables the components below before it returns.
    void SetActive(bool on);

    /// Destroys the object and everything below it at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsBeingDestroyed() const { return beingDestroyed; }

    /// None at the top of a scene.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// The view does not survive adding or moving a child.
    std::span<SceneObject* const> Children() const { return children; }
    /// Makes this the last child of `newParent`, or with none of the top of its scene.
    void SetParent(SceneObject* newParent, KeepPose keep = KeepPose::World);
    bool IsWithin(const SceneObject& ancestor) const;

    /// A new empty object on the same layer.
    SceneObject& AddChild(std::string name);

    /// The first object of that name anywhere below, active or not.
    SceneObject* FindChild(std::string_view name) const;

    /// "Canvas/Settings/Title", for messages.
    std::string Path() const;

    /// On an active object the component is created and enabled before this returns; `configure` runs
    /// first and may set its fields.
    template <class T, class Configure>
    T& Add(Configure configure) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        configure(component);
        Awaken(component);
        return component;
    }
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }

    /// The first T on this object, or none.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            T* found = dynamic_cast<T*>(component.get());
            if (found && !IsLeaving(*component)) return found;
        }
        return nullptr;
    }

    template <class T>
    T& FindOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or the nearest above it.
    template <class T>
    T* FindAbove() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindAbove<T>();
    }

    /// On this object or the first below it.
    template <class T>
    T* FindBelow(Search search = Search::ActiveOnly) {
        T* found = nullptr;
        FirstWhere(search, [&](SceneObject& object) { return (found = object.Find<T>()) != nullptr; });
        return found;
    }

    /// One for each object that has a T, this one included.
    template <class T>
    std::vector<T*> FindAllBelow(Search search = Search::ActiveOnly) {
        std::vector<T*> all;
        FirstWhere(search, [&](SceneObject& object) {
            if (T* found = object.Find<T>()) all.push_back(found);
            return false;
        });
        return all;
    }

    /// The first of this object and those below it that passes `test`, which must not change the hierarchy.
    template <class Test>
    SceneObject* FirstWhere(Search search, const Test& test) {
        if (beingDestroyed) return nullptr;
        if (test(*this)) return this;
        for (SceneObject* child : children) {
            if (!child->active && search == Search::ActiveOnly) continue;
            if (SceneObject* found = child->FirstWhere(search, test)) return found;
        }
        return nullptr;
    }

    /// In the order of adding. The view does not survive adding another.
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// The hidden object that has the top of this object's scene as its children.
    SceneObject& SceneRoot() { return parent ? parent->SceneRoot() : *this; }

private:
    friend class Component;
    friend class LifeCycle;
    friend class SceneBuilder;
    friend class ObjectTemplate;

    SceneObject(LifeCycle& lifeCycle, std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    void Awaken(Component& component);
    static bool IsLeaving(const Component& component);
    /// Recomputes what this object and those below it take from their parents.
    void Inherit();

    LifeCycle& lifeCycle;
    Transform transform{*this};
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInHierarchy = false;
    bool destroyRequested = false;
    bool beingDestroyed = false;
};

}  // namespace romp

/*
 * Drives components through creation, enabling, start, updates and destruction. Refresh reacts to
 * switches and puts newly enabled components in `starting`; StartPending moves them on to the
 * three per-frame lists, which RunEach walks; DestroyQueued retires what is marked, then frees it.
 * A component's stage and `running` flag decide whether a call is due. They change before the
 * callback runs, so a callback that re-enters this code does not set off the same call again.
 */
#include "platform/engine/scene/life_cycle.h"

#include <algorithm>

#include "platform/engine/scene/guarded.h"

namespace romp {
namespace {

/// Moves the elements that pass `test` from `from` to `to`.
template <class T, class Test>
void MoveIf(std::vector<std::unique_ptr<T>>& from, std::vector<std::unique_ptr<T>>& to, Test test) {
    for (auto& element : from) {
        if (test(*element)) to.push_back(std::move(element));
    }
    // The moved elements left null pointers behind; erasing them keeps the order of the rest.
    std::erase(from, nullptr);
}

}  // namespace

SceneObject& LifeCycle::NewObject(std::string name) {
    return *objects.emplace_back(new SceneObject(*this, std::move(name)));
}

SceneObject& LifeCycle::NewSceneRoot(std::string name) {
    SceneObject& root = NewObject(std::move(name));
    root.active = false;
    return root;
}

void LifeCycle::Refresh(Component& component) { Refresh(ComponentList{&component}); }

void LifeCycle::Refresh(SceneObject& top) {
    ComponentList components;
    Collect(top, components);
    Refresh(components);
}

void LifeCycle::Refresh(const ComponentList& components) {
    // Three full passes, so that everything due to stop has stopped before anything is created,
    // and OnEnable can count on the whole list having had its OnCreate.
    for (Component* component : components) {
        if (!ShouldRun(*component)) Disable(*component);
    }
    for (Component* component : components) {
        // `enabled` is not asked here: a disabled component is still created once its object is
        // active.
        if (component->stage != Stage::Dormant || !component->object->activeInHierarchy ||
            component->IsBeingDestroyed())
            continue;
        component->stage = Stage::Creating;
        Guarded([&] { component->OnCreate(); });
        component->stage = Stage::Created;
    }
    for (Component* component : components) {
        if (component->running || component->stage < Stage::Created || !ShouldRun(*component) ||
            component->IsBeingDestroyed())
            continue;
        component->running = true;
        // Switching off and on again before the start queues it twice; StartPending skips the
        // second entry because the stage is then Started.
        if (component->stage == Stage::Created) starting.push_back(component);
        Guarded([&] { component->OnEnable(); });
    }
}

void LifeCycle::StartPending() {
    while (!starting.empty()) {
        // Start may enable further components. They land in the emptied list, which leaves this
        // loop's iteration valid, and the outer loop picks them up.
        for (Component* component : std::exchange(starting, {})) {
            if (component->stage != Stage::Created || !component->running || component->IsBeingDestroyed()) continue;
            component->stage = Stage::Started;
            // Joins all three lists, once in its life; RunEach drops it from those it has no use
            // for.
            for (ComponentList* list : {&stepped, &updated, &lateUpdated}) list->push_back(component);
            Guarded([&] { component->Start(); });
        }
    }
}

void LifeCycle::RunEach(ComponentList& list, void (Component::*callback)(), bool Component::*isOverridden) {
    // A callback must not lead to StartPending, which appends to the list being walked.
    for (Component* component : list) {
        if (component->running && !component->IsBeingDestroyed()) Guarded([&] { (component->*callback)(); });
    }
    std::erase_if(list, [&](Component* component) { return !(component->*isOverridden); });
}

void LifeCycle::TellAll(void (Component::*callback)(bool), bool value) {
    // Gathered before the first call, as a callback may add objects. Starting from the roots puts
    // parents before their children.
    ComponentList components;
    for (const auto& object : objects) {
        if (!object->parent) Collect(*object, components);
    }
    for (Component* component : components) {
        if (component->running && !component->IsBeingDestroyed()) Guarded([&] { (component->*callback)(value); });
    }
}

void LifeCycle::DestroyQueued() {
    routines.Sweep();
    if (destructionQueue.empty()) return;
    // OnDisable and OnDestroy may queue more, so nothing is freed until the queue stays empty.
    while (!destructionQueue.empty()) {
        Retire(std::exchange(destructionQueue, {}));
        routines.Sweep();
    }
    FreeRetired();
}

void LifeCycle::Retire(const std::vector<SceneObject*>& queued) {
    ComponentList leaving;
    for (SceneObject* object : queued) Collect(*object, leaving);
    // A queued object may only contain something that is to go, so what is not marked stays.
    std::erase_if(leaving, [](const Component* component) { return !component->IsBeingDestroyed(); });
    // From here on, moving an object out from under its parent no longer saves it.
    for (Component* component : leaving) component->object->destroyRequested = component->object->beingDestroyed;

    for (Component* component : leaving) Disable(*component);
    for (Component* component : leaving) {
        const Stage stage = std::exchange(component->stage, Stage::Destroyed);
        // No OnDestroy without an earlier OnCreate. A component collected twice, as when parent
        // and child are both queued, is Destroyed the second time and skipped.
        if (stage != Stage::Dormant && stage != Stage::Destroyed) Guarded([&] { component->OnDestroy(); });
        component->untilDestroyed.clear();
    }
}

void LifeCycle::FreeRetired() {
    const auto isLeaving = [](const auto& thing) { return thing.IsBeingDestroyed(); };
    for (ComponentList* list : {&starting, &stepped, &updated, &lateUpdated}) {
        std::erase_if(*list, [](const Component* component) { return component->IsBeingDestroyed(); });
    }

    // Everything is unlinked and expired before the first destructor runs.
    std::vector<std::unique_ptr<SceneObject>> freedObjects;
    // Declared after `freedObjects` and therefore destroyed first: components go before the
    // objects that held them.
    std::vector<std::unique_ptr<Component>> freedComponents;
    for (const auto& object : objects) {
        MoveIf(object->components, freedComponents, isLeaving);
        std::erase_if(object->children, [](const SceneObject* child) { return child->beingDestroyed; });
    }
    MoveIf(objects, freedObjects, isLeaving);
    for (const auto& component : freedComponents) component->Expire();
    for (const auto& object : freedObjects) {
        object->Expire();
        object->transform.Expire();
    }
}

void LifeCycle::Collect(SceneObject& top, ComponentList& components) {
    for (const auto& component : top.components) components.push_back(component.get());
    for (SceneObject* child : top.children) Collect(*child, components);
}

bool LifeCycle::ShouldRun(const Component& component) {
    return component.enabled && component.object->activeInHierarchy;
}

void LifeCycle::Disable(Component& component) {
    // A component that is not running gets no OnDisable.
    if (!std::exchange(component.running, false)) return;
    component.whileEnabled.clear();
    Guarded([&] { component.OnDisable(); });
}

}  // namespace romp

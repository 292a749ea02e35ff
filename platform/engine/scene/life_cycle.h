#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/component.h"

namespace romp {

/// Owns the objects of one engine and makes every callback to their components.
///
/// It is safe against whatever a callback does because it never trusts a list: before each call it asks
/// the component whether that call is still due, and it frees nothing outside DestroyQueued.
class LifeCycle {
public:
    LifeCycle() = default;
    LifeCycle(const LifeCycle&) = delete;

    /// The hidden parent of a scene's objects; inactive, so that the scene can be built unseen.
    SceneObject& NewSceneRoot(std::string name);
    SceneObject& NewObject(std::string name);

    /// Disables, creates and enables whatever is due after a switch was changed.
    void Refresh(Component& component);
    void Refresh(SceneObject& top);

    /// Notes that something on or below `object` is to be destroyed.
    void QueueDestruction(SceneObject& object) { destructionQueue.push_back(&object); }

    void StartPending();
    void PhysicsStep() { RunEach(stepped, &Component::PhysicsStep, &Component::hasPhysicsStep); }
    void Update() { RunEach(updated, &Component::Update, &Component::hasUpdate); }
    void LateUpdate() { RunEach(lateUpdated, &Component::LateUpdate, &Component::hasLateUpdate); }
    void TellFocus(bool focused) { TellAll(&Component::OnFocus, focused); }
    void TellPause(bool paused) { TellAll(&Component::OnPause, paused); }

    /// Must not be called from a callback.
    void DestroyQueued();

    RoutineScheduler& Routines() { return routines; }

private:
    using Stage = Component::Stage;
    using ComponentList = std::vector<Component*>;

    static void Collect(SceneObject& top, ComponentList& components);
    static bool ShouldRun(const Component& component);
    static void Disable(Component& component);
    static void RunEach(ComponentList& list, void (Component::*callback)(), bool Component::*isOverridden);

    void Refresh(const ComponentList& components);
    void TellAll(void (Component::*callback)(bool), bool value);
    void Retire(const std::vector<SceneObject*>& queued);
    void FreeRetired();

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> destructionQueue;
    ComponentList starting, stepped, updated, lateUpdated;
    RoutineScheduler routines;
};

}  // namespace romp

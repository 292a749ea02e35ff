#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/base/fields.h"
#include "platform/base/observer_list.h"
#include "platform/engine/scene/frame_clock.h"
#include "platform/engine/scene/per_engine.h"
#include "platform/engine/scene/routine.h"
#include "platform/engine/scene/scene_object.h"

namespace romp {

/// One behaviour of a SceneObject, which owns it. A component lists the fields that a scene may set
/// with ROMP_FIELDS, and is named in a ComponentRegistry. Its constructor does nothing but set defaults.
///
/// Any callback may create, destroy, activate, load or unsubscribe anything: nothing is freed before
/// the end of the frame, so plain pointers hold until then. An exception ends only its callback, and is logged.
class Component : public Referent {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const { return object->GetTransform(); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);

    /// Between OnEnable and OnDisable: enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return running; }

    /// Removes this component at the end of the frame. Until then it gets no more starts or updates.
    void Destroy();
    bool IsBeingDestroyed() const { return destroyRequested || object->IsBeingDestroyed(); }

    // Routines and timers go on while the component is disabled, and end when it is destroyed.

    /// Runs `routine` at once, up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle After(double seconds, std::function<void()> action);
    /// Runs `action` when routines next run, and from then on every `seconds`.
    RoutineHandle Every(double seconds, std::function<void()> action);

    /// Subscribes a callable, or a member function of this component (which may take no arguments), until
    /// the component is destroyed.
    template <class List, class Handler>
    void Listen(List& list, Handler handler) {
        Keep(Subscribed(list, std::move(handler)));
    }

    /// The same until the component is next disabled: for use in OnEnable.
    template <class List, class Handler>
    void ListenWhileEnabled(List& list, Handler handler) {
        whileEnabled.push_back(Subscribed(list, std::move(handler)));
    }

    /// Holds a subscription until the component is destroyed.
    void Keep(Subscription subscription) { untilDestroyed.push_back(std::move(subscription)); }

protected:
    /// Once, when the object is first active, whether or not the component is enabled. Fields are set
    /// by then. All that come to life together are created, parents first, before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the first OnEnable and before the component is updated or drawn.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate. All that is destroyed in the same frame can still be reached.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}

private:
    friend class LifeCycle;
    friend class SceneBuilder;
    friend class SceneObject;

    // Run while the component does, in the order of starting. One that is not overridden takes the
    // component off that list, which is why an override cannot call these.
    virtual void PhysicsStep() { hasPhysicsStep = false; }
    virtual void Update() { hasUpdate = false; }
    virtual void LateUpdate() { hasLateUpdate = false; }

    template <class List, class Callable>
    Subscription Subscribed(List& list, Callable callable) {
        return list.Subscribe(std::move(callable));
    }
    template <class List, class Method, class Self>
    Subscription Subscribed(List& list, Method Self::*method) {
        return list.Subscribe(static_cast<Self*>(this), method);
    }

    enum class Stage { Dormant, Creating, Created, Started, Destroyed };

    SceneObject* object = nullptr;
    Stage stage = Stage::Dormant;
    bool enabled = true;
    bool running = false;
    bool destroyRequested = false;
    bool hasPhysicsStep = true;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
    std::vector<Subscription> whileEnabled;
    std::vector<Subscription> untilDestroyed;
};

}  // namespace romp

#pragma once

#include <string>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/scene_manager.h"

namespace romp {

/// Base of a component T that exists once in the app. The first to come to life stays, and every later
/// one destroys its own object.
template <class T>
class AbstractSingleton : public Component {
public:
    /// Found in the open scenes, or else made on a new object named after T. It has been initialised.
    static T& Instance() {
        if (!instance()) {
            T* found = Scenes().Find<T>();
            Register(found ? *found : Scenes().CreateObject(std::string{TypeName<T>()}).Add<T>());
        }
        return *instance();
    }

protected:
    /// Whether the instance survives scene loads.
    virtual bool dontDestroy() const { return true; }

    /// Runs once, when the component becomes the instance.
    virtual void Initialize() {}

private:
    static void Register(AbstractSingleton& singleton) {
        instance() = static_cast<T&>(singleton);
        if (!std::exchange(singleton.initialized, true)) singleton.Initialize();
    }

    void OnCreate() final {
        if (!instance()) Register(*this);
        if (instance().Get() != this) {
            Object().Destroy();
        } else if (dontDestroy()) {
            Scenes().KeepAcrossScenes(Object());
        }
    }

    static inline PerEngine<Ref<T>> instance;
    bool initialized = false;
};

}  // namespace romp

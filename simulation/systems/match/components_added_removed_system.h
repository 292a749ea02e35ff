/*
 * Ties the lifetime of list memory to the components that use it. Signals for added components
 * lead to the allocating handlers in the source file, and those for removed components pass
 * through one shared template that gives the memory back to the frame's heap. The two alias
 * templates turn plain component names into the signal types that the class subscribes to.
 */
#pragma once

#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/bot_components.h"
#include "simulation/model/character_components.h"
#include "simulation/model/inert_components.h"
#include "simulation/model/level_components.h"

namespace romp {

// Wraps every name in the pack, so HandlesAdding<Weapon, Health> becomes
// Handles<OnComponentAdded<Weapon>, OnComponentAdded<Health>>.
template <class... Components>
using HandlesAdding = Handles<OnComponentAdded<Components>...>;
// The same expansion for removal. It is a separate base, so a component may be listed for one
// signal and not for the other.
template <class... Components>
using HandlesRemoving = Handles<OnComponentRemoved<Components>...>;

/// Gives components their collections when they are added, replacing what a template set, and frees them again.
class ComponentsAddedRemovedSystem final
    : public SimSystem,
      public HandlesAdding<Weapon, Health, EntitySpawner, EntitySpawnerByPoints, Hazard, VisitedRespawnPointsStorage,
                           RespawnPosition, PathHolder>,
      public HandlesRemoving<Weapon, Health, EntitySpawner, EntitySpawnerByPoints, Hazard, VisitedRespawnPointsStorage,
                             PathPoint> {
public:
    // The overloads differ only in the signal's type. Because of override, a handler compiles only
    // while its component is in the matching base list above, so the two have to be changed
    // together.
    void Handle(SimFrame& frame, const OnComponentAdded<Weapon>& signal) override;
    void Handle(SimFrame& frame, const OnComponentAdded<Health>& signal) override;
    void Handle(SimFrame& frame, const OnComponentAdded<EntitySpawner>& signal) override;
    void Handle(SimFrame& frame, const OnComponentAdded<EntitySpawnerByPoints>& signal) override;
    void Handle(SimFrame& frame, const OnComponentAdded<Hazard>& signal) override;
    void Handle(SimFrame& frame, const OnComponentAdded<VisitedRespawnPointsStorage>& signal) override;
    // RespawnPosition is given no list, just a starting rotation, and so has no handler for its
    // removal.
    void Handle(SimFrame& frame, const OnComponentAdded<RespawnPosition>& signal) override;
    void Handle(SimFrame& frame, const OnComponentAdded<PathHolder>& signal) override;

    // The removal handlers do no work of their own. They exist because each signal type needs its
    // own virtual function, and a virtual function cannot be a template.
    void Handle(SimFrame& frame, const OnComponentRemoved<Weapon>& signal) override { Free(frame, signal); }
    void Handle(SimFrame& frame, const OnComponentRemoved<Health>& signal) override { Free(frame, signal); }
    void Handle(SimFrame& frame, const OnComponentRemoved<EntitySpawner>& signal) override { Free(frame, signal); }
    void Handle(SimFrame& frame, const OnComponentRemoved<EntitySpawnerByPoints>& signal) override {
        Free(frame, signal);
    }
    void Handle(SimFrame& frame, const OnComponentRemoved<Hazard>& signal) override { Free(frame, signal); }
    void Handle(SimFrame& frame, const OnComponentRemoved<VisitedRespawnPointsStorage>& signal) override {
        Free(frame, signal);
    }
    void Handle(SimFrame& frame, const OnComponentRemoved<PathPoint>& signal) override { Free(frame, signal); }

private:
    // The component type is deduced from the signal, so the call to FreeCollections is resolved at
    // compile time for that type. Being static, it relies on nothing in the system and reaches the
    // heap through the frame.
    template <class Component>
    static void Free(SimFrame& frame, const OnComponentRemoved<Component>& signal) {
        // The lists live in the frame's heap and not inside the component, so removing the
        // component does not by itself release them. The signal must still give access to the
        // component here, since its fields are what lead to the memory.
        FreeCollections(frame.Heap(), signal.Component);
    }
};

}  // namespace romp

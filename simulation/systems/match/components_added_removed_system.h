#pragma once

#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/bot_components.h"
#include "simulation/model/character_components.h"
#include "simulation/model/inert_components.h"
#include "simulation/model/level_components.h"

namespace romp {

/// Frees all of a component's collections when it is removed.
template <class Component>
class FreesCollectionsOf : public SignalHandler<OnComponentRemoved<Component>> {
public:
    void Handle(SimFrame& frame, const OnComponentRemoved<Component>& signal) final {
        FreeCollections(frame.Heap(), signal.Component);
    }
};

/// Gives components their collections when they are added, replacing what a template set, and frees them again.
class ComponentsAddedRemovedSystem final
    : public SimSystem,
      public Handles<OnComponentAdded<Weapon>, OnComponentAdded<Health>, OnComponentAdded<EntitySpawner>,
                     OnComponentAdded<EntitySpawnerByPoints>, OnComponentAdded<Hazard>,
                     OnComponentAdded<VisitedRespawnPointsStorage>, OnComponentAdded<RespawnPosition>,
                     OnComponentAdded<PathHolder>>,
      public FreesCollectionsOf<Weapon>,
      public FreesCollectionsOf<Health>,
      public FreesCollectionsOf<EntitySpawner>,
      public FreesCollectionsOf<EntitySpawnerByPoints>,
      public FreesCollectionsOf<Hazard>,
      public FreesCollectionsOf<VisitedRespawnPointsStorage>,
      public FreesCollectionsOf<PathPoint> {
private:
    void Handle(SimFrame& frame, const OnComponentAdded<Weapon>& signal) override;
    void Handle(SimFrame& frame, const OnComponentAdded<Health>& signal) override;
    void Handle(SimFrame& frame, const OnComponentAdded<EntitySpawner>& signal) override;
    void Handle(SimFrame& frame, const OnComponentAdded<EntitySpawnerByPoints>& signal) override;
    void Handle(SimFrame& frame, const OnComponentAdded<Hazard>& signal) override;
    void Handle(SimFrame& frame, const OnComponentAdded<VisitedRespawnPointsStorage>& signal) override;
    void Handle(SimFrame& frame, const OnComponentAdded<RespawnPosition>& signal) override;
    void Handle(SimFrame& frame, const OnComponentAdded<PathHolder>& signal) override;
};

}  // namespace romp

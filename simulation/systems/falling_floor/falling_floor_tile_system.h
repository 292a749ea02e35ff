#pragma once

#include "platform/sim/frame/sim_system.h"
#include "simulation/model/signals.h"

namespace romp {

/// Reports what happens to tiles to the client, and takes a dropped tile's collider away.
class FallingFloorTileSystem final : public SimSystem,
                                     public Handles<OnFallingFloorTileStartDamaging, OnFallingFloorTileDamage,
                                                    OnFallingFloorTileStartDestroying, OnFallingFloorTileDestroy> {
public:
    void Handle(SimFrame& frame, const OnFallingFloorTileStartDamaging& signal) override;
    void Handle(SimFrame& frame, const OnFallingFloorTileDamage& signal) override;
    void Handle(SimFrame& frame, const OnFallingFloorTileStartDestroying& signal) override;
    void Handle(SimFrame& frame, const OnFallingFloorTileDestroy& signal) override;
};

}  // namespace romp

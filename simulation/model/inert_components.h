#pragma once

#include "platform/sim/frame/asset_handle.h"
#include "platform/sim/frame/collections.h"
#include "platform/sim/frame/entity_handle.h"
#include "platform/sim/math/fixed.h"

// Templates may carry these components and frames keep them, but no rule acts on them.

namespace romp {

struct WeaponSpec;

struct CollectibleComponent {
    Fixed level;

    ROMP_FIELDS(level)
};

struct Knockable {
    ROMP_FIELDS()
};

struct Marketable {
    ROMP_FIELDS()
};

struct Pump {
    bool IsPump = false;

    ROMP_FIELDS(IsPump)
};

struct Pumpable {
    ROMP_FIELDS()
};

struct Status {
    int32_t DisconnectedTicks = 0;

    ROMP_FIELDS(DisconnectedTicks)
};

struct Weapon {
    bool IsEquipped = false;
    FrameList<EntityHandle> AlreadyHit;
    AssetRef<romp::WeaponSpec> WeaponSpec;

    ROMP_FIELDS(IsEquipped, AlreadyHit, WeaponSpec)
};

}  // namespace romp

#pragma once

#include "platform/engine/render/physics/box_volume.h"
#include "platform/views/fixed_conversions.h"
#include "simulation/model/game_init_data.h"

namespace romp {

/// Marks a box of a scene as a place for pickups. Neither the object's scale nor the box's centre counts.
class SpawnAreaMarker : public Component {
public:
    FixedVector3 Size() const { return ToFixed(boxCollider->Size); }
    FixedVector3 Position() const { return ToFixed(GetTransform().Position()); }
    FixedQuaternion Rotation() const { return ToFixed(GetTransform().Rotation()); }

    explicit operator SpawnArea() const { return {Size(), Position(), Rotation()}; }

    ROMP_FIELDS(boxCollider)

private:
    Ref<BoxVolume> boxCollider;
};

/// Where coins appear.
class CoinsSpawnArea final : public SpawnAreaMarker {};

/// Where stamina pickups appear.
class StaminaSpawnArea final : public SpawnAreaMarker {};

}  // namespace romp

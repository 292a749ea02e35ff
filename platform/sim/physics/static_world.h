#pragma once

#include <string>
#include <vector>

#include "platform/sim/frame/asset_handle.h"
#include "platform/sim/physics/solid.h"
#include "platform/sim/physics/static_grid.h"

namespace romp {

/// Colliders are on layers 0 to 31, and a query names the layers that it sees as the bits of a mask.
inline constexpr int LayerCount = 32;
inline constexpr int32_t AllLayers = -1;

constexpr bool IsOnLayers(uint8_t layer, int32_t mask) { return (mask >> (layer % LayerCount) & 1) != 0; }

/// Fails `collider` if its shape is missing or its layer does not exist.
void ValidateCollider(const Json& collider, const SimShape& shape, uint8_t layer);

/// A piece of a level that never moves.
struct StaticCollider {
    StaticShape Shape;
    FixedVector3 Position;
    FixedQuaternion Rotation = FixedQuaternion::Identity();
    std::string Tag;
    AssetHandle Asset;
    uint8_t Layer = 0;
    bool IsTrigger = false;

    ROMP_FIELDS(Shape, Position, Rotation, Tag, Asset, Layer, IsTrigger)

    void Validate(const Json& json) const { ValidateCollider(json, Shape, Layer); }
};

/// A level's static colliders and their search structure: built once, never changed, and shared by all frames.
class StaticWorld {
public:
    /// A collider's index is its place in `colliders`.
    explicit StaticWorld(std::vector<StaticCollider> colliders = {});

    const std::vector<StaticCollider>& Colliders() const { return colliders; }
    const StaticCollider& operator[](int32_t index) const { return colliders[static_cast<size_t>(index)]; }

    /// Calls `visit(colliderIndex, solid)` for each solid near `region`. A mesh has a solid for each triangle.
    template <class Visit>
    void ForEachSolidIn(const SimBounds& region, Visit visit) const {
        grid.ForEachIn(region, [&](size_t piece) { visit(pieces[piece].Collider, pieces[piece].Form); });
    }

private:
    struct Piece {
        int32_t Collider;
        Solid Form;
    };

    void AddPieces(int32_t index);

    std::vector<StaticCollider> colliders;
    std::vector<Piece> pieces;
    StaticGrid grid;
};

}  // namespace romp

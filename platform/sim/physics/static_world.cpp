/*
 * Checks colliders as they are read, and cuts a level's colliders into solids in world space for a
 * grid to search. The constructor makes the pieces first and then the grid from their bounds. Both
 * keep the same order, so a number from the grid is an index into the pieces.
 */
#include "platform/sim/physics/static_world.h"

#include "platform/base/json.h"

namespace romp {

void ValidateCollider(const Json& collider, const SimShape& shape, uint8_t layer) {
    if (shape.Kind == ShapeKind::None) collider.Fail("a collider needs a Shape");
    if (layer >= LayerCount) collider.At("Layer").Fail("a layer is 0 to " + std::to_string(LayerCount - 1));
}

StaticWorld::StaticWorld(std::vector<StaticCollider> list) : colliders(std::move(list)) {
    for (int32_t index = 0; index < std::ssize(colliders); ++index) AddPieces(index);
    std::vector<SimBounds> boxes;
    boxes.reserve(pieces.size());
    for (const Piece& piece : pieces) boxes.push_back(piece.Form.Bounds());
    grid = StaticGrid{boxes};
}

void StaticWorld::AddPieces(int32_t index) {
    const StaticCollider& collider = (*this)[index];
    const FixedVector3 position = ClampToWorld(collider.Position);
    if (collider.Shape.Kind != ShapeKind::Mesh) {
        pieces.push_back({index, Solid{collider.Shape, position, collider.Rotation}});
        return;
    }
    for (size_t triangle = 0; triangle < collider.Shape.Mesh.Triangles.size(); ++triangle) {
        std::array<FixedVector3, 3> corners = collider.Shape.Mesh.Corners(triangle);
        // The corner is turned before it is moved, so the solid holds world coordinates and needs
        // no pose of its own.
        for (FixedVector3& corner : corners) corner = position + collider.Rotation * corner;
        pieces.push_back({index, Solid{SolidTriangle{corners}}});
    }
}

}  // namespace romp

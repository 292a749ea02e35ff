/*
 * Places one mesh at its object and hands it to each pass. A plain shape is fetched from the
 * stage's library on creation, and Submit goes through Placed, which redoes the placement only
 * after a change. Enabling and disabling keep the stage's list of solids up to date.
 */
#include "platform/engine/render/model.h"

#include "platform/engine/render/stage.h"

namespace romp {

void Model::Validate(const Json& json) const {
    if (Shape && Mesh) json.Fail("takes a Mesh or a Shape, not both");
    if (Shape == Primitive::Tube || Shape == Primitive::Plate)
        json.At("Shape").Fail("needs Points, so write it as a Mesh");
    if (Size.x <= 0 || Size.y <= 0 || Size.z <= 0 || Rounding < 0)
        json.Fail("Size must be above zero, and Rounding not below");
}

const PlacedMesh& Model::Placed() {
    const romp::Mesh* mesh = Mesh ? Mesh.Get() : plainShape.Shape.Get();
    const std::uint32_t revision = GetTransform().Revision();
    // Comparing the mesh as well catches one that is swapped while the object stands still.
    if (mesh != placed.Shape || revision != placedRevision) {
        placed = mesh ? PlacedMesh{*mesh, GetTransform().WorldMatrix(), Mesh ? Vector3{0} : plainShape.Stretch}
                      : PlacedMesh{};
        placedRevision = revision;
    }
    return placed;
}

void Model::Submit(PassBuilder& pass) {
    if (!Placed().Shape) return;
    // The call to Placed above has already brought `placed` up to date.
    pass.AddMesh(placed, Material.Get(), Paint, SeeThrough ? pass.OpacityBeforeSubject(placed) : 1);
}

void Model::OnCreate() {
    if (Shape) plainShape = CurrentStage().Shapes.Get(*Shape, Size, Rounding);
}

void Model::OnEnable() {
    Visual::OnEnable();
    if (Solid.value_or(Shape.has_value())) CurrentStage().Solids.Add(*this);
}

void Model::OnDisable() {
    Visual::OnDisable();
    CurrentStage().Solids.Remove(*this);
}

}  // namespace romp

#pragma once

#include <optional>

#include "platform/engine/render/mesh/shape_library.h"
#include "platform/engine/render/pass_builder.h"
#include "platform/engine/render/visual.h"

namespace romp {

/// Draws a rigid mesh at its object: one from assets/models/, or a plain shape.
///
///     "Model": {"Mesh": "scenery/Tree", "Paint": "#FF9EC7"}
///     "Model": {"Shape": "Box", "Size": [6, 1, 10], "Material": "Grass"}
class Model final : public Visual {
public:
    Asset<romp::Mesh> Mesh;
    Asset<romp::Material> Material;
    std::optional<Color> Paint;  ///< In place of the material's, for this object alone. It costs no draw call.

    // In place of a Mesh; read when the component is created.
    std::optional<Primitive> Shape;
    Vector3 Size{1};
    float Rounding = 0.15f;

    /// Catches decals and keeps the camera out. Unless this says otherwise a Shape does and a Mesh does not.
    std::optional<bool> Solid;

    /// Fades while it stands between a camera and its Subject.
    bool SeeThrough = false;

    ROMP_FIELDS(Mesh, Material, Paint, Shape, Size, Rounding, Solid, SeeThrough)

    void Validate(const Json& json) const;

    /// Has no shape and empty bounds while there is nothing to draw.
    const PlacedMesh& Placed();
    void Submit(PassBuilder& pass) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    StretchedMesh plainShape;
    PlacedMesh placed;
    std::uint32_t placedRevision = 0;
};

}  // namespace romp
